// The resident memory of this process, as the kernel reports it.
#pragma once

namespace ouvrables::support {

// Resident memory now (VmRSS), in kB; -1 when it cannot be read.
long MemoireResidenteKo();

// Peak resident memory since the process began (VmHWM), in kB; -1 when it
// cannot be read. Unlike getrusage's ru_maxrss, it does not survive exec, so
// a program started by another one reports its own peak.
long PicMemoireKo();

}  // namespace ouvrables::support
