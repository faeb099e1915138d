// Memory of the process.
#pragma once

namespace ouvrables {

// Gives the heap's free pages back to the system. Replacing or clearing a long
// report frees tens of megabytes in small blocks spread over the heap, which
// glibc would otherwise keep for the life of the process.
void RendreMemoireLibre();

}  // namespace ouvrables
