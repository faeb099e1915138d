// The rules of a count: which weekdays work, and which days are holidays (a
// named set, plus extra days, less dropped ones). The default value is the
// window's rule: Monday to Saturday, less the ten holidays.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Calendrier.h"
#include "core/EnsemblesFeries.h"
#include "core/Semaine.h"

namespace ouvrables {

// One more holiday: every year (annee 0; 29 February then only in leap
// years), or one date.
struct JourAjoute {
    Annee annee = 0;
    std::chrono::month_day jour{std::chrono::January / 1};

    bool operator==(const JourAjoute&) const = default;
    // Whether it falls in `a`.
    constexpr bool Dans(Annee a) const {
        return (annee == 0 || annee == a) && (std::chrono::year{a} / jour).ok();
    }
};

inline constexpr std::string_view kNomJourAjoute = "Jour férié ajouté";
inline constexpr std::string_view kCleJourAjoute = "jour-ajoute";

struct Regles {
    Semaine semaine = Semaine::LundiSamedi;
    EnsembleFeries feries = EnsembleFeries::Dix;
    std::vector<JourAjoute> ajoutes;
    std::uint32_t sans = 0;  // one bit per CleFerie dropped from the set

    bool operator==(const Regles&) const = default;

    bool ParDefaut() const { return *this == Regles{}; }
    // Whether the count is of jours ouvrés: any week other than Monday to Saturday.
    bool Ouvres() const { return semaine != Semaine::LundiSamedi; }
    bool Sans(CleFerie cle) const { return (sans >> static_cast<unsigned>(cle)) & 1U; }
    void Retirer(CleFerie cle) { sans |= 1U << static_cast<unsigned>(cle); }

    constexpr bool JourTravaille(std::chrono::weekday jour) const {
        return semaine.Travaille(jour);
    }
};

// One holiday of a year under a set of rules: an entry of the set, or an
// extra day (entree null).
struct FerieDate {
    Date date;
    const EntreeFerie* entree = nullptr;

    bool Ajoute() const { return entree == nullptr; }
    std::string_view Nom() const { return entree ? FerieDe(entree->cle).nom : kNomJourAjoute; }
    std::string_view Cle() const { return entree ? FerieDe(entree->cle).texte : kCleJourAjoute; }
};

// The holidays of a year from 1 to 9999 under the rules: the set's entries in
// the set's order, less the dropped ones, then the extra days that fall in
// the year (an extra day given twice appears once). Written into `feries`,
// which is cleared first, so that a caller going through many years reuses
// one buffer.
void FeriesDeLAnnee(Annee annee, const Regles& regles, std::vector<FerieDate>& feries);

// The same in date order: two holidays on one date keep the order above.
std::vector<FerieDate> FeriesActifs(Annee annee, const Regles& regles);
void TrierParDate(std::vector<FerieDate>& feries);

}  // namespace ouvrables
