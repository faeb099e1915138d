// The report tool's date argument: what it accepts writes back to the same
// text; what it refuses gets a one-line reason.
#include <cstdint>
#include <string_view>

#include "cli/ArgumentsRapport.h"
#include "fuzzing/Verifier.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace ouvrables;
    const std::string_view texte{reinterpret_cast<const char*>(donnees), taille};
    const auto lu = LireDateIso(texte);
    if (const Date* date = std::get_if<Date>(&lu)) {
        VERIFIER(EcrireDateIso(*date) == texte);
        VERIFIER(AnneeDe(*date) >= kAnneeMin && AnneeDe(*date) <= kAnneeMax);
    } else {
        const std::string& message = std::get<ErreurArguments>(lu).message;
        VERIFIER(!message.empty());
        VERIFIER(message.find('\n') == std::string::npos);
    }
    return 0;
}
