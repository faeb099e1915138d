#include "cli/Lot.h"

namespace ouvrables {

int ExecuterLot(const CalendrierOuvrable&, bool, const MotifDate*, const Lecteur&, const Ecrivain&,
                const Ecrivain& erreur) {
    erreur("jours-ouvrables-rapport : --lot n'est pas encore disponible\n");
    return 2;
}

}  // namespace ouvrables
