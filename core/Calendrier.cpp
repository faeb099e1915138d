/*
 * Takes the year from the system clock in local time; tm_year counts from 1900.
 */
#include "core/Calendrier.h"

#include <ctime>

namespace ouvrables {

Annee AnneeCourante() {
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    return static_cast<Annee>(local.tm_year + 1900);
}

}  // namespace ouvrables
