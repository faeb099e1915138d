// The report and message of the window's initial period, byte for byte.
#include <gtest/gtest.h>

#include "core/CompteurJours.h"

namespace ouvrables {
namespace {

// Holds 45 lines: 4 of header, 19 for each of two years and 3 of total. In a block the five fixed
// holidays come first, then the five that follow Easter: from 8 April 2012, one day later is
// Easter Monday, 39 Ascension, 49 Pentecost and 50 Whit Monday. 1 January 2012 is both the first
// Sunday and New Year's Day, and a leap year starting on a Sunday has 53 of them.
const std::vector<std::string> kRapportInitial = {
    "=============================",
    "14/12/2012",
    "09/01/2013",
    "=============================",
    " ** Calcul année : 2012",
    "=============================",
    "===========================",
    "01/01/2012 - Premier dimanche de l'année",
    "===========================",
    "53 Dimanches dans l'année",
    "01/01/2012 - Jour de l'an - Dimanche",
    "01/05/2012 - Fête du travail",
    "15/08/2012 - Assomption",
    "01/11/2012 - Toussaint",
    "25/12/2012 - Noël",
    "08/04/2012 - Pâques",
    "09/04/2012 - Lundi de pâques",
    "17/05/2012 - Ascension",
    "27/05/2012 - Pentecôte",
    "28/05/2012 - Lundi de Pentecôte",
    "=============================",
    " ** 14 pour ouvrables dans l'année 2012",
    "=============================",
    " ** Calcul année : 2013",
    "=============================",
    "===========================",
    "06/01/2013 - Premier dimanche de l'année",
    "===========================",
    "52 Dimanches dans l'année",
    "01/01/2013 - Jour de l'an - Mardi",
    "01/05/2013 - Fête du travail",
    "15/08/2013 - Assomption",
    "01/11/2013 - Toussaint",
    "25/12/2013 - Noël",
    "31/03/2013 - Pâques",
    "01/04/2013 - Lundi de pâques",
    "09/05/2013 - Ascension",
    "19/05/2013 - Pentecôte",
    "20/05/2013 - Lundi de Pentecôte",
    "=============================",
    " ** 7 pour ouvrables dans l'année 2013",
    "=============================",
    "====================================",
    " ==> Nombre de jours ouvrables dans la période choisie : 21 jours",
    "====================================",
};

TEST(RapportInitial, LinesAndMessageAreExact) {
    CompteurJours compteur{EncodeDate(2012, 12, 14), EncodeDate(2013, 1, 9)};
    compteur.CalculerPeriode();
    EXPECT_EQ(compteur.LeRapport().Lignes(), kRapportInitial);
    EXPECT_EQ(compteur.NbJoursTotal(), 21);
    // The two escaped bytes are the UTF-8 form of é. Unlike the report line, the message breaks
    // before the number, with a line feed followed by a carriage return, in that order.
    EXPECT_EQ(compteur.TexteMessage(),
              " ==> Nombre de jours ouvrables dans la p\xC3\xA9riode choisie : \n\r      21 jours");
}

// The two joined forms differ by one character: TexteAvecFins ends every line with a line feed,
// the last included, while Texte puts them only between lines. Hence the pop_back before the
// second comparison.
TEST(RapportInitial, JoinedTextIsTheLinesSeparatedByLineFeeds) {
    CompteurJours compteur{EncodeDate(2012, 12, 14), EncodeDate(2013, 1, 9)};
    compteur.CalculerPeriode();
    std::string attendu;
    for (const std::string& ligne : kRapportInitial) attendu += ligne + "\n";
    EXPECT_EQ(compteur.LeRapport().TexteAvecFins(), attendu);
    attendu.pop_back();
    EXPECT_EQ(compteur.LeRapport().Texte(), attendu);
}

// Splits the text again by its two separators: a line feed opens a new paragraph, and U+2028
// breaks a line inside one. The second is shown as '|' so the checks below can see where lines
// meet.
TEST(RapportInitial, ParagraphsAreTheHeaderEachYearAndTheTotal) {
    CompteurJours compteur{EncodeDate(2012, 12, 14), EncodeDate(2013, 1, 9)};
    compteur.CalculerPeriode();
    const std::string texte = compteur.LeRapport().TexteEnParagraphes();
    // Starts with one empty paragraph, and the line count at one, because separators stand between
    // items: n of them make n + 1.
    std::vector<std::string> paragraphes{""};
    std::size_t lignes = 1;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\n') {
            paragraphes.emplace_back();
            ++lignes;
        } else if (texte.compare(i, 3, "\xE2\x80\xA8") == 0) {
            paragraphes.back() += '|';
            ++lignes;
            // U+2028 takes three bytes in UTF-8; two are skipped here and the loop's own step
            // passes the third.
            i += 2;
        } else {
            paragraphes.back() += texte[i];
        }
    }
    // Neither kind of separator may lose or add a line of the report.
    EXPECT_EQ(lignes, kRapportInitial.size());
    // Must stop the test on a wrong count, as the four paragraphs are indexed below.
    ASSERT_EQ(paragraphes.size(), 4U);
    EXPECT_TRUE(paragraphes[0].ends_with("|09/01/2013|============================="))
        << paragraphes[0];
    EXPECT_TRUE(paragraphes[1].starts_with(" ** Calcul année : 2012|")) << paragraphes[1];
    EXPECT_TRUE(paragraphes[2].starts_with(" ** Calcul année : 2013|")) << paragraphes[2];
    EXPECT_TRUE(paragraphes[3].starts_with("=====")) << paragraphes[3];
}

// Lines and total must be reset at the start of a computation; if they piled up, the second run
// would give 90 lines and 42 days.
TEST(RapportInitial, SecondComputationReplacesTheFirst) {
    CompteurJours compteur{EncodeDate(2012, 12, 14), EncodeDate(2013, 1, 9)};
    compteur.CalculerPeriode();
    compteur.CalculerPeriode();
    EXPECT_EQ(compteur.LeRapport().Lignes(), kRapportInitial);
    EXPECT_EQ(compteur.NbJoursTotal(), 21);
}

// The per-year tables are reused from one year to the next, so after the run they describe 2013
// alone: their sum is 7, while the total of the period is 21.
TEST(RapportInitial, StateAfterwardsHoldsTheLastYear) {
    CompteurJours compteur{EncodeDate(2012, 12, 14), EncodeDate(2013, 1, 9)};
    compteur.CalculerPeriode();
    EXPECT_EQ(compteur.JoursFeries()[0], EncodeDate(2013, 1, 1));
    // Holidays are held in the order the report lists them, so index 9 is Whit Monday.
    EXPECT_EQ(compteur.JoursFeries()[9], EncodeDate(2013, 5, 20));
    EXPECT_EQ(compteur.SommeTabJours(), 7);
    // Days are indexed from 0, so index 7 is 8 January, a Tuesday inside the period.
    EXPECT_EQ(compteur.TabJours()[7], 1);  // 8 January
    // 10 January is a Thursday and no holiday; it is 0 only because the period ends on the 9th.
    EXPECT_EQ(compteur.TabJours()[9], 0);  // 10 January, after the period
}

}  // namespace
}  // namespace ouvrables
