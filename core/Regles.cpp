/*
 * Lists the holidays of one year under a set of rules, first in table order, then sorted by date
 * for callers that want it. Easter is computed once per year and passed to each entry.
 */
#include "core/Regles.h"

#include <algorithm>

namespace ouvrables {

void FeriesDeLAnnee(Annee annee, const Regles& regles, std::vector<FerieDate>& feries) {
    feries.clear();
    const Date paques = Paques(annee);
    for (const EntreeFerie& entree : EntreesDe(regles.feries))
        if (!regles.Sans(entree.cle))
            feries.push_back({DateEntree(entree, annee, paques), &entree});
    // Extra days are compared only with one another, from this index on: one that falls on a
    // holiday of the set gives a second entry with the same date.
    const auto duSet = static_cast<std::ptrdiff_t>(feries.size());
    for (const JourAjoute& jour : regles.ajoutes) {
        // This comes before the date is built: a yearly 29 February is skipped in 2025, where it
        // would be invalid.
        if (!jour.Dans(annee)) continue;
        const Date date{std::chrono::year{annee} / jour.jour};
        const bool dejaAjoute = std::any_of(feries.begin() + duSet, feries.end(),
                                            [date](const FerieDate& f) { return f.date == date; });
        if (!dejaAjoute) feries.push_back({date, nullptr});
    }
}

void TrierParDate(std::vector<FerieDate>& feries) {
    // A year holds a dozen holidays: an insertion sort, stable and without the
    // buffer that std::stable_sort allocates at every call.
    for (std::size_t i = 1; i < feries.size(); ++i)
        for (std::size_t j = i; j > 0 && feries[j].date < feries[j - 1].date; --j)
            std::swap(feries[j], feries[j - 1]);
}

std::vector<FerieDate> FeriesActifs(Annee annee, const Regles& regles) {
    std::vector<FerieDate> feries;
    FeriesDeLAnnee(annee, regles, feries);
    TrierParDate(feries);
    return feries;
}

}  // namespace ouvrables
