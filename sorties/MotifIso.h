// The date text of the machine-read outputs: ISO 8601, yyyy-MM-dd.
#pragma once

#include "core/MotifDate.h"

namespace ouvrables {

MotifDate MotifIso();

}  // namespace ouvrables
