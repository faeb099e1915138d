// What the programs ask of the shared library, libjours-ouvrables.so.1: every
// count, deadline and year's holidays they answer comes from its public
// interface, so that the programs and any other user of the library give the
// same figures. The year-by-year report, which the library does not offer, is
// built in the programs from the core.
#pragma once

#include <jours-ouvrables/Regles.h>

#include "core/Calendrier.h"
#include "core/Regles.h"

namespace ouvrables {

// The library's rules for the rules an option or the window chose. Rules of
// the core are always valid, so that the library reads their text back.
jours_ouvrables::Regles ReglesPubliques(const Regles& regles);

inline jours_ouvrables::Date VersDatePublique(Date date) {
    return jours_ouvrables::Date{date};
}
inline Date DepuisDatePublique(jours_ouvrables::Date date) {
    return Date{date};
}

}  // namespace ouvrables
