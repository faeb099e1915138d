#include "core/Regles.h"

#include <algorithm>

namespace ouvrables {

std::vector<FerieDate> FeriesActifs(Annee annee, const Regles& regles) {
    std::vector<FerieDate> feries;
    for (const EntreeFerie& entree : EntreesDe(regles.feries))
        if (!regles.Sans(entree.cle)) feries.push_back({DateEntree(entree, annee), entree.nom});
    const auto duSet = static_cast<std::ptrdiff_t>(feries.size());
    for (const JourAjoute& jour : regles.ajoutes) {
        if (!jour.Dans(annee)) continue;
        const Date date = EncodeDate(annee, jour.mois, jour.jour);
        const bool dejaAjoute = std::any_of(feries.begin() + duSet, feries.end(),
                                            [date](const FerieDate& f) { return f.date == date; });
        if (!dejaAjoute) feries.push_back({date, kNomJourAjoute});
    }
    std::stable_sort(feries.begin(), feries.end(),
                     [](const FerieDate& a, const FerieDate& b) { return a.date < b.date; });
    return feries;
}

}  // namespace ouvrables
