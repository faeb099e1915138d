#include "sorties/MotifIso.h"

namespace ouvrables {

// The pattern is a fixed literal, so the result is dereferenced without a test.
MotifDate MotifIso() {
    return *MotifDate::Lire("yyyy-MM-dd");
}

}  // namespace ouvrables
