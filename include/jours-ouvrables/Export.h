// What the shared library exports: everything else in it stays hidden.
#pragma once

#if defined(JOURS_OUVRABLES_CONSTRUCTION)
#define JOURS_OUVRABLES_API __attribute__((visibility("default")))
#else
#define JOURS_OUVRABLES_API
#endif
