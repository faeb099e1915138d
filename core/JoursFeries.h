// The ten public holidays that are not working days, and the day names.
#pragma once

#include <array>
#include <string_view>

#include "core/Calendrier.h"
#include "core/Paques.h"

namespace ouvrables {

inline constexpr int kNbFeries = 10;

// Day names indexed by JourSemaine() (1 = Sunday); index 0 is unused.
inline constexpr std::array<std::string_view, 8> NomsJours{
    "", "Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};

// One holiday: a fixed day of the year, or a number of days after Easter.
struct Ferie {
    bool mobile;
    unsigned mois;    // fixed holidays
    unsigned jour;    // fixed holidays
    int apresPaques;  // movable holidays
    std::string_view libelle;
};

// The holidays in report order. The New Year line also carries the day name.
inline constexpr std::array<Ferie, kNbFeries> TableFeries{{
    {false, 1, 1, 0, " - Jour de l'an - "},
    {false, 5, 1, 0, " - Fête du travail"},
    {false, 8, 15, 0, " - Assomption"},
    {false, 11, 1, 0, " - Toussaint"},
    {false, 12, 25, 0, " - Noël"},
    {true, 0, 0, 0, " - Pâques"},
    {true, 0, 0, kJoursLundiPaques, " - Lundi de pâques"},
    {true, 0, 0, kJoursAscension, " - Ascension"},
    {true, 0, 0, kJoursPentecote, " - Pentecôte"},
    {true, 0, 0, kJoursLundiPentecote, " - Lundi de Pentecôte"},
}};

// The holidays of a year from 1 to 9999, in the order of TableFeries. The
// latest, Easter + 50, falls on 14 June at the latest, so none leaves the year.
constexpr std::array<Date, kNbFeries> FeriesDe(Annee annee) {
    const Date paques = Paques(annee);
    std::array<Date, kNbFeries> dates{};
    for (int k = 0; k < kNbFeries; ++k) {
        const Ferie& f = TableFeries[k];
        dates[k] = f.mobile ? paques + std::chrono::days{f.apresPaques}
                            : EncodeDate(annee, f.mois, f.jour);
    }
    return dates;
}

}  // namespace ouvrables
