/*
 * Reads one figure from the kernel's text report on this process: both public functions name a
 * field and share one line-by-line search, which opens the report afresh at each call.
 */
#include "tests/support/MemoireResidente.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace ouvrables::support {

namespace {

// The value in kB of one line "Champ:   N kB" of /proc/self/status.
long ChampStatutKo(std::string_view champ) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> statut{
        std::fopen("/proc/self/status", "r"), &std::fclose};
    if (!statut) return -1;
    char ligne[256];
    while (std::fgets(ligne, sizeof ligne, statut.get()) != nullptr) {
        const std::string_view texte{ligne};
        // The colon must follow at once, so a longer field name that merely starts with `champ` is
        // passed over.
        if (texte.size() > champ.size() && texte.starts_with(champ) && texte[champ.size()] == ':')
            return std::strtol(ligne + champ.size() + 1, nullptr, 10);
    }
    return -1;
}

}  // namespace

long MemoireResidenteKo() {
    return ChampStatutKo("VmRSS");
}

long PicMemoireKo() {
    return ChampStatutKo("VmHWM");
}

}  // namespace ouvrables::support
