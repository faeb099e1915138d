#include "ui/Memoire.h"

#include <cstdlib>  // defines __GLIBC__ on glibc systems

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ouvrables {

void RendreMemoireLibre() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace ouvrables
