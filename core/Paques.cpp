/*
 * Adds a fixed offset to Easter Sunday, each feast going through DatePaques so that year 0 means
 * the current year.
 */
#include "core/Paques.h"

namespace ouvrables {

using std::chrono::days;

Date DatePaques(Annee annee) {
    return Paques(annee == 0 ? AnneeCourante() : annee);
}

Date DateLundiPaques(Annee annee) {
    return DatePaques(annee) + days{kJoursLundiPaques};
}

// For 2025, 20 April plus 39 days gives 29 May.
Date DateAscension(Annee annee) {
    return DatePaques(annee) + days{kJoursAscension};
}

Date DatePentecote(Annee annee) {
    return DatePaques(annee) + days{kJoursPentecote};
}

Date DateLundiPentecote(Annee annee) {
    return DatePaques(annee) + days{kJoursLundiPentecote};
}

}  // namespace ouvrables
