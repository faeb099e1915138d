// The rules text: what it accepts writes back to a text that reads to the
// same rules; what it refuses gets a one-line reason in valid UTF-8.
#include <cstdint>
#include <string_view>

#include "core/LectureRegles.h"
#include "fuzzing/Verifier.h"

namespace {

bool EstUtf8(std::string_view texte) {
    for (std::size_t i = 0; i < texte.size();) {
        const auto c = static_cast<unsigned char>(texte[i]);
        // The high bits of the lead byte give the length of the sequence: 0xC3 >> 5 is 0x6, so C3
        // A9 ("é") takes two bytes. A continuation byte such as 0xA9 in this place matches no case
        // and gives 0.
        const std::size_t n = c < 0x80         ? 1
                              : c >> 5 == 0x6  ? 2
                              : c >> 4 == 0xE  ? 3
                              : c >> 3 == 0x1E ? 4
                                               : 0;
        // Must come before the inner loop, which reads up to texte[i + n - 1]; a length of 0 would
        // also leave i where it is and loop forever.
        if (n == 0 || i + n > texte.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if (static_cast<unsigned char>(texte[i + k]) >> 6 != 0x2) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace ouvrables;
    const std::string_view texte{reinterpret_cast<const char*>(donnees), taille};
    const auto lu = LireRegles(texte);
    if (const Regles* regles = std::get_if<Regles>(&lu)) {
        const auto relu = LireRegles(TexteRegles(*regles));
        VERIFIER(std::holds_alternative<Regles>(relu));
        // Rules are compared, not texts, so the input may spell them otherwise than TexteRegles
        // does.
        VERIFIER(std::get<Regles>(relu) == *regles);
        VERIFIER(!regles->semaine.Vide());
    } else {
        const std::string& message = std::get<ErreurRegles>(lu).message;
        VERIFIER(!message.empty());
        VERIFIER(message.find('\n') == std::string::npos);
        VERIFIER(EstUtf8(message));
    }
    return 0;
}
