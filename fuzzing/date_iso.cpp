// The report tool's date argument: what it accepts writes back to the same
// text, less any zeros before the year's four digits; what it refuses gets a
// one-line reason, and the grammar's refusal is the one explained.
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/ArgumentsRapport.h"
#include "core/Grammaire.h"
#include "fuzzing/Verifier.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace ouvrables;
    const std::string_view texte{reinterpret_cast<const char*>(donnees), taille};
    const auto lu = LireDateIso(texte);
    VERIFIER(std::holds_alternative<Date>(lu) == (LireDate(texte).refus == RefusDate::Aucun));
    if (const Date* date = std::get_if<Date>(&lu)) {
        const std::string ecrit = EcrireDateIso(*date);
        VERIFIER(texte.ends_with(ecrit));
        VERIFIER(texte.substr(0, texte.size() - ecrit.size()).find_first_not_of('0') ==
                 std::string_view::npos);
        VERIFIER(AnneeDe(*date) >= kAnneeMin && AnneeDe(*date) <= kAnneeMax);
    } else {
        const std::string& message = std::get<ErreurArguments>(lu).message;
        VERIFIER(!message.empty());
        VERIFIER(message.find('\n') == std::string::npos);
    }
    return 0;
}
