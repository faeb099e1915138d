// Windows-1252 both ways, and header names compared as people write them.
#include <gtest/gtest.h>

#include <string>

#include "cli/ColonnesLot.h"
#include "cli/Encodage.h"

namespace ouvrables {
namespace {

// Every byte is a character, and comes back as itself: a record read in
// Windows-1252 is written back byte for byte.
TEST(Encodage, EveryCp1252ByteComesBack) {
    for (int octet = 0; octet < 256; ++octet) {
        const std::string texte(1, static_cast<char>(octet));
        const std::string utf8 = Cp1252VersUtf8(texte);
        EXPECT_TRUE(EnCp1252(utf8)) << octet;
        EXPECT_EQ(Utf8VersCp1252(utf8), texte) << octet;
    }
    // The characters of French text, from the table of Windows-1252.
    EXPECT_EQ(Cp1252VersUtf8("d\xe9"
                             "but \x80 \x9c\x75vre \xab\xa0oui\xa0\xbb \x92"),
              "début € œuvre «\u00a0oui\u00a0» ’");
    EXPECT_EQ(Cp1252VersUtf8("\x81\x8d\x8f\x90\x9d"), "\u0081\u008d\u008f\u0090\u009d");
    // What Windows-1252 has no byte for, and invalid UTF-8, become '?'.
    EXPECT_FALSE(EnCp1252("✓"));
    EXPECT_EQ(Utf8VersCp1252("a✓b\xff"), "a?b?");
}

TEST(Colonnes, NamesComparedWithoutCaseOrAccents) {
    const std::pair<std::string_view, std::string_view> memes[] = {
        {"Date de début", "date de debut"},
        {" DATE DE FIN\t", "date de fin"},
        {"Société", "SOCIETE"},
        {"Œuvre", "oeuvre"},
        {"Straße", "strasse"},
        {"de\xcc\x81"
         "but",
         "début"},  // a combining accent
    };
    for (const auto& [a, b] : memes) EXPECT_EQ(NomCompare(a), NomCompare(b)) << a;
    EXPECT_NE(NomCompare("debut"), NomCompare("debuts"));
    EXPECT_NE(NomCompare("date de début"), NomCompare("datededebut"));
}

TEST(Colonnes, FoundInTheHeader) {
    const std::vector<std::string> entete = {"Matricule", "Date de début", "Date de fin"};
    const auto lues = LireColonnes("date de debut,3");
    ASSERT_TRUE((std::holds_alternative<std::array<ColonneLot, 2>>(lues)));
    const auto trouvees = TrouverColonnes(std::get<std::array<ColonneLot, 2>>(lues), entete);
    ASSERT_TRUE((std::holds_alternative<std::array<std::size_t, 2>>(trouvees)));
    EXPECT_EQ((std::get<std::array<std::size_t, 2>>(trouvees)), (std::array<std::size_t, 2>{1, 2}));

    const auto absente =
        TrouverColonnes(std::get<std::array<ColonneLot, 2>>(LireColonnes("debut,fin")), entete);
    ASSERT_TRUE(std::holds_alternative<std::string>(absente));
    EXPECT_EQ(std::get<std::string>(absente),
              "colonne « debut » absente de l'en-tête : ses colonnes sont « Matricule », « Date "
              "de début », « Date de fin »");
    const auto meme =
        TrouverColonnes(std::get<std::array<ColonneLot, 2>>(LireColonnes("Date de fin,3")), entete);
    ASSERT_TRUE(std::holds_alternative<std::string>(meme));
    EXPECT_NE(std::get<std::string>(meme).find("désignent la même colonne"), std::string::npos);
}

}  // namespace
}  // namespace ouvrables
