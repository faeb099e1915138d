// The report tool under other rules, run in process.
#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "cli/OutilRapport.h"

namespace ouvrables {
namespace {

// One run's exit status and its two outputs, kept apart so that a test can require one of them to
// be empty. Executer overwrites the -1 with what the tool returns.
struct Sortie {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the tool in process with no reader for standard input, so the cases here give everything as
// arguments. The views are not copied into strings, so the text behind them must outlive the call;
// the callers pass string literals.
Sortie Executer(std::vector<std::string_view> arguments) {
    Sortie s;
    s.code = ExecuterOutil(
        arguments,
        [&s](std::string_view t) {
            // Appends rather than assigns, because the tool may hand over its output in several
            // pieces.
            s.out += t;
            return true;
        },
        [&s](std::string_view t) {
            s.err += t;
            return true;
        });
    return s;
}

// std::getline drops each line feed, and a final one does not open another line: "a\nb\n" gives
// two entries and an empty text none. An empty line between others keeps its place, which the
// fixed indexes of the report tests rely on.
std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> lignes;
    std::istringstream flux{texte};
    for (std::string ligne; std::getline(flux, ligne);) lignes.push_back(ligne);
    return lignes;
}

// The views and the pointer refer to string literals, which live as long as the program. attendu
// is compared by content, since the other side is a std::string.
struct CasSortie {
    std::vector<std::string_view> arguments;
    const char* attendu;
};

// Figures read off a calendar.
const CasSortie kSorties[] = {
    {{"--total", "--feries", "legaux", "--semaine", "lun-ven", "2024-01-01", "2024-12-31"},
     "252\n"},
    {{"--total", "--semaine=lun-ven", "--feries=legaux", "--sans", "lundi-de-pentecote",
      "2024-01-01", "2024-12-31"},
     "253\n"},
    {{"--total", "--ferie", "06-10", "--ferie", "2025-06-11", "2025-06-09", "2025-06-14"}, "3\n"},
    {{"--ajouter", "1", "2024-04-30", "--semaine", "lun-ven", "--feries", "legaux"},
     "2024-05-02\n"},
    {{"--feries", "alsace-moselle", "--ajouter", "1", "2024-03-28"}, "2024-03-30\n"},
    {{"--ajouter", "-1", "2024-05-02", "--semaine", "lun-ven", "--feries", "legaux"},
     "2024-04-30\n"},
    {{"--ajouter", "0", "2024-05-01"}, "2024-05-01\n"},
    {{"--format", "dd/MM/yyyy", "--ajouter", "+3", "2024-12-30"}, "03/01/2025\n"},
    {{"--feries-de", "2008", "--sans", "paques", "--sans", "pentecote"},
     "2008-01-01 Jour de l'an\n2008-03-24 Lundi de Pâques\n2008-05-01 Fête du travail\n"
     "2008-05-01 Ascension\n2008-05-12 Lundi de Pentecôte\n2008-08-15 Assomption\n"
     "2008-11-01 Toussaint\n2008-12-25 Noël\n"},
    {{"--feries-de", "2024", "--feries", "mayotte", "--format", "d/M", "--ferie", "02-29",
      "--ferie", "2023-06-01"},
     "1/1 Jour de l'an\n29/2 Jour férié ajouté\n1/4 Lundi de Pâques\n27/4 Abolition de "
     "l'esclavage\n1/5 Fête du travail\n8/5 Victoire 1945\n9/5 Ascension\n20/5 Lundi de "
     "Pentecôte\n14/7 Fête nationale\n15/8 Assomption\n1/11 Toussaint\n11/11 Armistice 1918\n"
     "25/12 Noël\n"},
};

// The first figure can be checked by hand: 2024 has 366 days with 52 Saturdays and 52 Sundays, and
// 10 of the 11 legal holidays fall from Monday to Friday (14 July is a Sunday), so 366 - 104 - 10
// = 252. Dropping Whit Monday gives one day back, 253. In the 2024 list, the holiday added for
// 2023-06-01 is absent because it holds for that one date, while 02-29 appears because the year is
// a leap year.
TEST(Variantes, AnswersUnderOtherRules) {
    for (const CasSortie& cas : kSorties) {
        const Sortie s = Executer(cas.arguments);
        EXPECT_EQ(s.code, 0) << s.err;
        EXPECT_EQ(s.out, cas.attendu) << cas.arguments.front();
        EXPECT_EQ(s.err, "");
    }
}

TEST(Variantes, AlsaceMoselleListsThirteenHolidays) {
    const Sortie s = Executer({"--feries-de", "2024", "--feries", "alsace-moselle"});
    // Counting lines counts holidays because the list has one line for each and no header.
    EXPECT_EQ(Lignes(s.out).size(), 13U);
}

TEST(Variantes, DeadlineOutsideTheCalendarIsRefused) {
    for (const auto& arguments :
         {std::vector<std::string_view>{"--ajouter", "2", "9999-12-30"},
          std::vector<std::string_view>{"--ajouter", "-1", "0001-01-01"},
          std::vector<std::string_view>{"--ajouter", "4000000", "0001-01-01"}}) {
        const Sortie s = Executer(arguments);
        EXPECT_EQ(s.code, 2);
        EXPECT_EQ(s.out, "");
        EXPECT_NE(s.err.find("les dates vont du 0001-01-01 au 9999-12-31"), std::string::npos)
            << s.err;
    }
}

// The first year's block fills indexes 4 to 24 and the second 25 to 45, so a line of 2013 sits 21
// places after its match of 2012: 11 and 32, 23 and 44. From Friday 14 December 2012 there are 12
// days from Monday to Friday, less Christmas, which makes 11; 1 to 9 January 2013 has 7, less New
// Year's Day, which makes 6; together 17.
TEST(Variantes, ReportOfJoursOuvres) {
    const Sortie s =
        Executer({"--semaine", "lun-ven", "--feries", "legaux", "2012-12-14", "2013-01-09"});
    // These two checks stop the test on failure, because the indexing below needs a complete
    // report.
    ASSERT_EQ(s.code, 0);
    const auto l = Lignes(s.out);
    // 4 header lines, then per year 9 + one Saturday line + its holidays, then 3.
    ASSERT_EQ(l.size(), 4U + (10 + 11) * 2 + 3);
    EXPECT_EQ(l[9], "53 Dimanches dans l'année");
    EXPECT_EQ(l[10], "52 Samedis dans l'année");
    EXPECT_EQ(l[11], "01/01/2012 - Jour de l'an");
    EXPECT_EQ(l[12], "09/04/2012 - Lundi de Pâques");
    EXPECT_EQ(l[21], "25/12/2012 - Noël");
    EXPECT_EQ(l[23], " ** 11 pour ouvrés dans l'année 2012");
    EXPECT_EQ(l[32], "01/01/2013 - Jour de l'an");
    EXPECT_EQ(l[44], " ** 6 pour ouvrés dans l'année 2013");
    EXPECT_EQ(l[47], " ==> Nombre de jours ouvrés dans la période choisie : 17 jours");
}

// Saturdays count here, so the report has no Saturday line and the holidays start at index 10
// instead of 11. The total is 366 days less 52 Sundays less the 10 holidays that are not on a
// Sunday, 304.
TEST(Variantes, ReportOfJoursOuvrablesUnderOtherHolidays) {
    const Sortie s = Executer({"--feries", "legaux", "2024-01-01", "2024-12-31"});
    ASSERT_EQ(s.code, 0);
    const auto l = Lignes(s.out);
    ASSERT_EQ(l.size(), 4U + 9 + 11 + 3);
    EXPECT_EQ(l[9], "52 Dimanches dans l'année");
    EXPECT_EQ(l[10], "01/01/2024 - Jour de l'an");
    EXPECT_EQ(l[22], " ** 304 pour ouvrables dans l'année 2024");
    EXPECT_EQ(l[25], " ==> Nombre de jours ouvrables dans la période choisie : 304 jours");
}

TEST(Variantes, DefaultRulesSpelledOutGiveTheDefaultReport) {
    const Sortie defaut = Executer({"2012-12-14", "2013-01-09"});
    const Sortie explicite =
        Executer({"--semaine", "lun-sam", "--feries", "dix", "2012-12-14", "2013-01-09"});
    EXPECT_EQ(explicite.out, defaut.out);
    // Equality alone would hold if both reports changed together, so this also pins the default
    // set's own spelling, with a small "p" where the legal set writes "Lundi de Pâques".
    EXPECT_NE(defaut.out.find("09/04/2012 - Lundi de pâques\n"), std::string::npos);
}

// Does not go through Executer, whose callbacks do not throw. The exception leaves the output
// callback at the first write, and ExecuterOutil has to turn it into exit status 1 and a single
// line on the error side.
TEST(Variantes, MemoryRunningOutEndsWithOneLine) {
    std::string err;
    const std::vector<std::string_view> arguments{"0001-01-01", "9999-12-31"};
    // The return type must be spelled out: a lambda whose body only throws would be deduced as
    // returning void, which does not fit a callback that returns bool.
    const int code = ExecuterOutil(
        arguments, [](std::string_view) -> bool { throw std::bad_alloc{}; },
        [&err](std::string_view t) {
            err += t;
            return true;
        });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, "jours-ouvrables-rapport : mémoire insuffisante\n");
}

}  // namespace
}  // namespace ouvrables
