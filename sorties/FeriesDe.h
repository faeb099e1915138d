// The holidays of a range of years under the rules, in date order within each
// year (as FeriesActifs gives them), in each format of --feries-de. Each
// function streams to `sortie` year by year, in the memory of one piece, and
// returns false when a hand-over failed. A range whose last year comes before
// its first holds no holiday.
//
// A holiday "ouvre" when it falls on a working weekday of the rules' week.
#pragma once

#include "core/Calendrier.h"
#include "core/MotifDate.h"
#include "core/Rapport.h"
#include "core/Regles.h"

namespace ouvrables {

struct PlageAnnees {
    Annee premiere;
    Annee derniere;
};

// One line per holiday, "DATE Nom", the date under `motif`:
//   2025-06-09 Lundi de Pentecôte
bool EcrireFeriesTexte(PlageAnnees plage, const Regles& regles, const MotifDate& motif,
                       Ecoulement sortie);

// date;cle;nom;ouvre, then one line per holiday, the date under `motif`;
// "ouvre" is oui or non, as a French reader of the sheet expects.
//   2025-06-09;lundi-de-pentecote;Lundi de Pentecôte;oui
bool EcrireFeriesCsv(PlageAnnees plage, const Regles& regles, const MotifDate& motif,
                     Ecoulement sortie);

// {"regles":{...},"feries":[
// {"date":"2025-06-09","cle":"lundi-de-pentecote","nom":"Lundi de Pentecôte","ouvre":true},
// ...
// ]}
// one holiday per line, dates ISO 8601, "regles" as EcrireReglesJson writes it.
bool EcrireFeriesJson(PlageAnnees plage, const Regles& regles, Ecoulement sortie);

// An iCalendar with one all-day event per holiday, as CalendrierIcs writes it.
bool EcrireFeriesIcs(PlageAnnees plage, const Regles& regles, Ecoulement sortie);

}  // namespace ouvrables
