#include "core/Regles.h"

#include <algorithm>

namespace ouvrables {

void FeriesDeLAnnee(Annee annee, const Regles& regles, std::vector<FerieDate>& feries) {
    feries.clear();
    for (const EntreeFerie& entree : EntreesDe(regles.feries))
        if (!regles.Sans(entree.cle)) feries.push_back({DateEntree(entree, annee), &entree});
    const auto duSet = static_cast<std::ptrdiff_t>(feries.size());
    for (const JourAjoute& jour : regles.ajoutes) {
        if (!jour.Dans(annee)) continue;
        const Date date{std::chrono::year{annee} / jour.jour};
        const bool dejaAjoute = std::any_of(feries.begin() + duSet, feries.end(),
                                            [date](const FerieDate& f) { return f.date == date; });
        if (!dejaAjoute) feries.push_back({date, nullptr});
    }
}

void TrierParDate(std::vector<FerieDate>& feries) {
    std::stable_sort(feries.begin(), feries.end(),
                     [](const FerieDate& a, const FerieDate& b) { return a.date < b.date; });
}

std::vector<FerieDate> FeriesActifs(Annee annee, const Regles& regles) {
    std::vector<FerieDate> feries;
    FeriesDeLAnnee(annee, regles, feries);
    TrierParDate(feries);
    return feries;
}

}  // namespace ouvrables
