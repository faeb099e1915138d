// The table of options and what comes from it: --help, the list of options,
// the completion values, and the names of the rules from the core's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "cli/NomsRegles.h"
#include "cli/Options.h"

namespace ouvrables {
namespace {

// Holds the help text, the completion values and the list of options to the tables of names, so
// that a name missing from one of them fails a test. The help tests search and measure what
// TexteAide returns, through Contient and Colonnes. The completion test compares ValeursDe with
// the same tables, order included, and the last test compares the week names with TexteSemaine.
std::size_t Colonnes(const std::string& ligne) {
    return static_cast<std::size_t>(std::count_if(ligne.begin(), ligne.end(), [](char c) {
        // Skips UTF-8 continuation bytes, so "é", two bytes, counts as one column.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Whether `mot` stands alone in `texte`: not inside a longer name.
bool Contient(const std::string& texte, std::string_view mot) {
    const auto lettre = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
    // A rejected match does not end the search: for "sans" in "--sans sans", the match at 2
    // follows a dash and the one at 7 is accepted.
    for (std::size_t i = texte.find(mot); i != std::string::npos; i = texte.find(mot, i + 1)) {
        const std::size_t fin = i + mot.size();
        if ((i == 0 || !lettre(texte[i - 1])) && (fin == texte.size() || !lettre(texte[fin])))
            return true;
    }
    return false;
}

TEST(Options, HelpListsEveryWeekSetAndKeyOfTheTables) {
    const std::string aide = TexteAide();
    for (const NomRegle& nom : NomsSemaines()) EXPECT_TRUE(Contient(aide, nom.texte)) << nom.texte;
    for (const NomRegle& nom : NomsEnsembles()) EXPECT_TRUE(Contient(aide, nom.texte)) << nom.texte;
    for (const NomRegle& nom : NomsCles()) EXPECT_TRUE(Contient(aide, nom.texte)) << nom.texte;
    // The equality works both ways: a hidden option that appears in the help fails too.
    for (const Option& option : Options())
        EXPECT_EQ(Contient(aide, option.nom), !option.cachee) << option.nom;
}

TEST(Options, HelpLinesFitTheirWidth) {
    std::istringstream flux{TexteAide()};
    for (std::string ligne; std::getline(flux, ligne);) {
        EXPECT_LE(Colonnes(ligne), 86U) << ligne;
        EXPECT_FALSE(ligne.ends_with(' ')) << ligne;
    }
}

TEST(Options, CompletionValuesAreThoseOfTheTables) {
    const auto textes = [](const auto& noms) {
        std::vector<std::string_view> t;
        for (const NomRegle& nom : noms) t.push_back(nom.texte);
        return t;
    };
    EXPECT_EQ(ValeursDe("semaine"), textes(NomsSemaines()));
    EXPECT_EQ(ValeursDe("feries"), textes(NomsEnsembles()));
    EXPECT_EQ(ValeursDe("sans"), textes(NomsCles()));
    // An empty list still means a known name, unlike the names refused below, which give no value
    // at all.
    EXPECT_EQ(ValeursDe("format"), std::vector<std::string_view>{});  // a free value

    const auto options = ValeursDe("options");
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->back(), "--");
    EXPECT_EQ(std::count(options->begin(), options->end(), "--valeurs"), 0);
    std::string liste;
    // Stops before the final "--", which ListeOptions leaves out.
    for (auto o = options->begin(); o + 1 != options->end(); ++o)
        liste += (liste.empty() ? "" : ", ") + std::string{*o};
    EXPECT_EQ(liste, ListeOptions());

    for (const char* refuse : {"total", "--feries", "", "inconnue"})
        EXPECT_FALSE(ValeursDe(refuse).has_value()) << refuse;
}

TEST(Options, WeeksNameWhatTheCoreWrites) {
    for (const NomSemaine& nom : kNomsSemaines) EXPECT_EQ(TexteSemaine(nom.semaine), nom.texte);
}

}  // namespace
}  // namespace ouvrables
