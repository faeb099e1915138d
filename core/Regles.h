// The rules of a count: which weekdays work, and which days are holidays (a
// named set, plus extra days, less dropped ones). The default value is the
// window's rule: Monday to Saturday, less the ten holidays.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Calendrier.h"
#include "core/EnsemblesFeries.h"

namespace ouvrables {

enum class Semaine : std::uint8_t {
    LundiSamedi,   // jours ouvrables
    LundiVendredi  // jours ouvrés
};

// One more holiday: every year (annee 0; 29 February then only in leap
// years), or one date.
struct JourAjoute {
    Annee annee = 0;
    unsigned mois = 1;
    unsigned jour = 1;

    bool operator==(const JourAjoute&) const = default;
    // Whether it falls in `a`, and then its date.
    bool Dans(Annee a) const {
        return (annee == 0 || annee == a) &&
               std::chrono::year_month_day{std::chrono::year{a}, std::chrono::month{mois},
                                           std::chrono::day{jour}}
                   .ok();
    }
};

inline constexpr std::string_view kNomJourAjoute = "Jour férié ajouté";

struct Regles {
    Semaine semaine = Semaine::LundiSamedi;
    EnsembleFeries feries = EnsembleFeries::Dix;
    std::vector<JourAjoute> ajoutes;
    std::uint32_t sans = 0;  // one bit per CleFerie dropped from the set

    bool operator==(const Regles&) const = default;

    bool ParDefaut() const { return *this == Regles{}; }
    bool Ouvres() const { return semaine == Semaine::LundiVendredi; }
    bool Sans(CleFerie cle) const { return (sans >> static_cast<unsigned>(cle)) & 1U; }
    void Retirer(CleFerie cle) { sans |= 1U << static_cast<unsigned>(cle); }

    // Whether a day of the week (1 = Sunday .. 7 = Saturday) works.
    constexpr bool JourTravaille(int jourSemaine) const {
        return jourSemaine != 1 && (jourSemaine != 7 || semaine == Semaine::LundiSamedi);
    }
};

// One holiday of a year under a set of rules.
struct FerieDate {
    Date date;
    std::string_view nom;
};

// The holidays of a year from 1 to 9999 under the rules, in date order: two
// holidays on one date are both listed, in the set's order, extra days after
// the set's (an extra day given twice appears once).
std::vector<FerieDate> FeriesActifs(Annee annee, const Regles& regles);

}  // namespace ouvrables
