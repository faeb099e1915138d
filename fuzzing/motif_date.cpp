// Date patterns: the first four bytes choose a date of years 1 to 9999, the
// rest is the pattern. Every byte of the text is a digit or comes from the
// pattern, the text fits the announced room and holds a digit, and a pattern
// without the letters of a token is refused for writing no part of the date.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "cli/ArgumentsRapport.h"
#include "core/MotifDate.h"
#include "fuzzing/Verifier.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace ouvrables;
    if (taille < 4) return 0;
    std::uint32_t graine = 0;
    std::memcpy(&graine, donnees, 4);
    const auto premier = EncodeDate(kAnneeMin, 1, 1).time_since_epoch().count();
    const auto dernier = EncodeDate(kAnneeMax, 12, 31).time_since_epoch().count();
    const Date date{std::chrono::days{premier + graine % (dernier - premier + 1)}};
    const std::string_view motif{reinterpret_cast<const char*>(donnees) + 4, taille - 4};

    const auto lu = MotifDate::Lire(motif);
    VERIFIER(lu.has_value() == (lu.refus == RefusMotif::Aucun));
    VERIFIER((lu.refus == RefusMotif::Vide) == motif.empty());
    if (!motif.empty() && motif.find_first_of("dMy") == motif.npos)
        VERIFIER(lu.refus == RefusMotif::SansDate);
    if (!lu) return 0;
    const std::string texte = lu->Texte(date);
    VERIFIER(texte.size() <= lu->LongueurMax());
    VERIFIER(texte.find_first_of("0123456789") != std::string::npos);
    for (const char c : texte) VERIFIER((c >= '0' && c <= '9') || motif.find(c) != motif.npos);

    // The ISO pattern of the report tool reads back to the same date.
    const auto relu = LireDateIso(EcrireDateIso(date));
    VERIFIER(std::holds_alternative<Date>(relu) && std::get<Date>(relu) == date);
    return 0;
}
