#include "programmes/ReglesPubliques.h"

#include <stdexcept>

#include "core/LectureRegles.h"

namespace ouvrables {

jours_ouvrables::Regles ReglesPubliques(const Regles& regles) {
    if (regles.ParDefaut()) return {};
    auto lues = jours_ouvrables::Regles::Lire(TexteRegles(regles));
    // TexteRegles writes what the rules text reads: a refusal is a fault here.
    if (!lues) throw std::logic_error("règles refusées par la bibliothèque : " + lues.Message());
    return std::move(lues).Valeur();
}

}  // namespace ouvrables
