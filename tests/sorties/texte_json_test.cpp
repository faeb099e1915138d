// JSON strings: what must be escaped is, the rest stays as it is, and a
// parser reads back the text given.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "sorties/Json.h"

namespace ouvrables {
namespace {

TEST(TexteJson, EscapesWhatJsonRequires) {
    using namespace std::string_literals;
    const struct {
        std::string texte;
        std::string json;
    } kCas[] = {
        {"Jour de l'an", R"("Jour de l'an")"},
        {"Pâques", "\"Pâques\""},
        {"Saint-Étienne — 26 déc.", "\"Saint-Étienne — 26 déc.\""},
        {"dit \"le pont\"", R"("dit \"le pont\"")"},
        {R"(C:\congés\)", R"("C:\\congés\\")"},
        {"ligne\nsuite\ttab\rfin", R"("ligne\nsuite\ttab\rfin")"},
        {"\x01\x1f\x7f"s, R"("\u0001\u001f)"s + "\x7f\""},
        {"nul\0dedans"s, R"("nul\u0000dedans")"},
        {"", R"("")"},
    };
    for (const auto& cas : kCas) {
        EXPECT_EQ(TexteJson(cas.texte), cas.json) << cas.texte;
        EXPECT_EQ(nlohmann::json::parse(TexteJson(cas.texte)), cas.texte) << cas.texte;
    }
}

// Invalid UTF-8 never fails the output: each bad sequence is U+FFFD.
TEST(TexteJson, InvalidUtf8BecomesReplacementCharacter) {
    EXPECT_EQ(TexteJson("a\xff"
                        "b"),
              "\"a\xEF\xBF\xBD"
              "b\"");
    EXPECT_EQ(TexteJson("P\xC3"), "\"P\xEF\xBF\xBD\"");  // cut inside "â"
}

}  // namespace
}  // namespace ouvrables
