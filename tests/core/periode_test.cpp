// Totals and report shape of whole periods.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/CalendrierOuvrable.h"
#include "core/CompteurJours.h"

namespace ouvrables {
namespace {

// Both bounds belong to the period, so a period from one Tuesday to the same Tuesday counts 1.
struct CasPeriode {
    Date debut, fin;
    int total;
    const char* pourquoi;
};

// Expected totals counted by hand on a calendar.
const CasPeriode kPeriodes[] = {
    {EncodeDate(2013, 1, 5), EncodeDate(2013, 1, 5), 1, "one Saturday"},
    {EncodeDate(2013, 1, 8), EncodeDate(2013, 1, 8), 1, "one Tuesday"},
    {EncodeDate(2013, 1, 6), EncodeDate(2013, 1, 6), 0, "one Sunday"},
    {EncodeDate(2013, 5, 1), EncodeDate(2013, 5, 1), 0, "1 May, a Wednesday"},
    {EncodeDate(2012, 1, 1), EncodeDate(2012, 12, 31), 306, "leap year 2012"},
    {EncodeDate(2013, 1, 1), EncodeDate(2013, 12, 31), 305, "common year 2013"},
    {EncodeDate(2012, 12, 31), EncodeDate(2013, 1, 1), 1, "New Year's Eve, New Year's Day"},
    {EncodeDate(2012, 12, 14), EncodeDate(2013, 1, 9), 21, "the window's initial period"},
    // 366 days, 52 Sundays, and Ascension on 1 May counted once among 7
    // weekday holidays: 366 - 52 - 7.
    {EncodeDate(2008, 1, 1), EncodeDate(2008, 12, 31), 307, "Ascension on 1 May"},
    {EncodeDate(2013, 6, 10), EncodeDate(2013, 6, 9), 0, "end before start, same year"},
    {EncodeDate(2013, 1, 9), EncodeDate(2012, 12, 14), 0, "end year before start year"},
    {EncodeDate(9999, 12, 31), EncodeDate(1, 1, 1), 0, "end before start by millennia"},
    // Counted day by day by a separate script, with the Meeus/Jones/Butcher
    // computus for Easter.
    {EncodeDate(1, 1, 1), EncodeDate(1, 12, 31), 305, "the first year"},
    {EncodeDate(9999, 1, 1), EncodeDate(9999, 12, 31), 306, "the last year"},
    {EncodeDate(100, 1, 1), EncodeDate(9999, 12, 31), 3027363, "the pickers' whole range"},
    {EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31), 3057637, "the whole calendar"},
};

// The report and the direct count are each held to the fixed total, so an error shared by both
// would still show. For example, 14 December 2012 to 9 January 2013 is 27 days, less 4 Sundays,
// Christmas and New Year's Day: 21. For 2012, 366 - 53 Sundays - 7 other holidays gives 306.
TEST(Periode, TotalOfTheReportAndOfTheCalendarAgree) {
    for (const CasPeriode& cas : kPeriodes) {
        SCOPED_TRACE(cas.pourquoi);
        CompteurJours compteur{cas.debut, cas.fin};
        compteur.CalculerPeriode();
        EXPECT_EQ(compteur.NbJoursTotal(), cas.total);
        EXPECT_EQ(NombreJoursOuvrables(cas.debut, cas.fin), cas.total);
        // The last line is a closing rule, so the total stands on the line before it.
        const std::string_view dernier =
            compteur.LeRapport().Ligne(compteur.LeRapport().NbLignes() - 2);
        EXPECT_EQ(dernier, std::string(kLibelleTotal) + std::to_string(cas.total) + " jours");
    }
}

// With the end in an earlier year there is no year to go through, so the 4 header lines are
// followed directly by the 3 lines of the total. The bounds are printed as given, not swapped.
TEST(Periode, EndYearBeforeStartYearWritesHeaderAndTotalOnly) {
    CompteurJours compteur{EncodeDate(2013, 1, 9), EncodeDate(2012, 12, 14)};
    compteur.CalculerPeriode();
    const std::vector<std::string> attendu = {
        "=============================",
        "09/01/2013",
        "14/12/2012",
        "=============================",
        "====================================",
        " ==> Nombre de jours ouvrables dans la période choisie : 0 jours",
        "====================================",
    };
    EXPECT_EQ(compteur.LeRapport().Lignes(), attendu);
    EXPECT_EQ(compteur.TexteMessage(), std::string(kLibelleTotal) + "\n\r      0 jours");
}

// Both bounds are in 2013, so that year's block is still written and only its count is zero. The
// Sundays and holidays listed are those of the whole year and do not depend on the period.
TEST(Periode, EndBeforeStartInOneYearWritesTheFullBlockWithZero) {
    CompteurJours compteur{EncodeDate(2013, 6, 10), EncodeDate(2013, 6, 9)};
    compteur.CalculerPeriode();
    const Rapport& r = compteur.LeRapport();
    // 4 header lines, 19 for the year and 3 for the total. The block starts at index 4, which puts
    // its count, 17 lines further, at index 21.
    ASSERT_EQ(r.NbLignes(), 4U + 19U + 3U);
    EXPECT_EQ(r.Ligne(4), " ** Calcul année : 2013");
    EXPECT_EQ(r.Ligne(9), "52 Dimanches dans l'année");
    EXPECT_EQ(r.Ligne(19), "20/05/2013 - Lundi de Pentecôte");
    EXPECT_EQ(r.Ligne(21), " ** 0 pour ouvrables dans l'année 2013");
}

TEST(Periode, SeveralYearsWriteOneBlockPerYearSummingToTheTotal) {
    CompteurJours compteur{EncodeDate(2010, 3, 15), EncodeDate(2016, 10, 2)};
    compteur.CalculerPeriode();
    const Rapport& r = compteur.LeRapport();
    ASSERT_EQ(r.NbLignes(), 4U + 7U * 19U + 3U);
    int somme = 0;
    for (int k = 0; k < 7; ++k) {
        const std::string annee = std::to_string(2010 + k);
        const std::size_t bloc = 4 + 19 * static_cast<std::size_t>(k);
        EXPECT_EQ(r.Ligne(bloc), " ** Calcul année : " + annee);
        const std::string_view ligne = r.Ligne(bloc + 17);
        const std::string fin = " pour ouvrables dans l'année " + annee;
        // Has to hold before the number is cut out below: on a shorter line the unsigned
        // subtraction would wrap around.
        ASSERT_TRUE(ligne.starts_with(" ** ") && ligne.ends_with(fin)) << ligne;
        // Drops the 4 characters of " ** " and the ending, so " ** 14 pour ouvrables dans l'année
        // 2012" would leave "14". Sizes are in bytes on both sides, so the accented letter does no
        // harm.
        somme += std::stoi(std::string(ligne.substr(4, ligne.size() - 4 - fin.size())));
    }
    EXPECT_EQ(somme, compteur.NbJoursTotal());
    EXPECT_EQ(somme, NombreJoursOuvrables(compteur.DateDebut(), compteur.DateFin()));
}

// Changing a bound takes effect at the next computation. Up to 31 December there are 18 days, less
// 3 Sundays and Christmas: 14. The header must show the new end date too.
TEST(Periode, ChangedBoundsAreUsedByTheNextComputation) {
    CompteurJours compteur{EncodeDate(2012, 12, 14), EncodeDate(2013, 1, 9)};
    compteur.CalculerPeriode();
    compteur.ChangerDateFin(EncodeDate(2012, 12, 31));
    compteur.CalculerPeriode();
    EXPECT_EQ(compteur.NbJoursTotal(), 14);
    EXPECT_EQ(compteur.LeRapport().Ligne(2), "31/12/2012");
}

// Covers the two ends of the supported years in one report. Dates pad the year to four digits,
// while the block titles and counts write it plainly, as "1".
TEST(Periode, FirstAndLastYearsOfTheCalendar) {
    CompteurJours compteur{EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31)};
    compteur.CalculerPeriode();
    // The last block is reached from the end: 3 lines of total and 19 of the block put its title
    // at NbLignes() - 22, and its count, 17 lines further, at NbLignes() - 5.
    const Rapport& r = compteur.LeRapport();
    // 1 January of year 1 was a Monday, of year 9999 a Friday.
    const std::vector<std::pair<std::size_t, std::string>> attendu = {
        {1, "01/01/0001"},
        {2, "31/12/9999"},
        {4, " ** Calcul année : 1"},
        {7, "07/01/0001 - Premier dimanche de l'année"},
        {10, "01/01/0001 - Jour de l'an - Lundi"},
        {15, "01/04/0001 - Pâques"},
        {21, " ** 305 pour ouvrables dans l'année 1"},
        {r.NbLignes() - 22, " ** Calcul année : 9999"},
        {r.NbLignes() - 19, "03/01/9999 - Premier dimanche de l'année"},
        {r.NbLignes() - 17, "52 Dimanches dans l'année"},
        {r.NbLignes() - 16, "01/01/9999 - Jour de l'an - Vendredi"},
        {r.NbLignes() - 11, "28/03/9999 - Pâques"},
        {r.NbLignes() - 7, "17/05/9999 - Lundi de Pentecôte"},
        {r.NbLignes() - 5, " ** 306 pour ouvrables dans l'année 9999"},
        {r.NbLignes() - 2,
         " ==> Nombre de jours ouvrables dans la période choisie : 3057637 jours"},
    };
    for (const auto& [i, ligne] : attendu) EXPECT_EQ(r.Ligne(i), ligne) << i;
}

// Dates are calendar days, so the local time zone must not move them. The zones chosen lie far on
// both sides of UTC, where a conversion through local time would be likely to shift a day.
TEST(Periode, SameFiguresAfterTheTimeZoneChanges) {
    const char* avant = std::getenv("TZ");
    // Copied before the first setenv, which may invalidate the pointer from getenv. Afterwards
    // that pointer serves only to tell an unset variable from a set one.
    const std::string ancien = avant != nullptr ? avant : "";
    CompteurJours compteur{EncodeDate(2012, 12, 14), EncodeDate(2013, 1, 9)};
    std::vector<std::vector<std::string>> rapports;
    for (const char* fuseau : {"UTC", "Pacific/Apia", "Pacific/Kiritimati", "America/Adak"}) {
        setenv("TZ", fuseau, 1);
        // Makes the C library take up the new TZ value; setenv alone changes just the environment.
        tzset();
        compteur.CalculerPeriode();
        rapports.push_back(compteur.LeRapport().Lignes());
        EXPECT_EQ(compteur.NbJoursTotal(), 21) << fuseau;
    }
    for (const auto& rapport : rapports) EXPECT_EQ(rapport, rapports.front());
    // The environment belongs to the whole process, so later tests would otherwise inherit the
    // last zone. An unset variable is removed again and not set to empty. The checks above do not
    // stop the test, so a failed one still gets here.
    if (avant != nullptr)
        setenv("TZ", ancien.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// The pattern given to the constructor applies to the header and to the dates inside the blocks.
// "d.M.yy" writes no leading zeros and the full year, so 4 March 1912 is "4.3.1912".
TEST(Periode, DatesFollowThePattern) {
    CompteurJours compteur{EncodeDate(1912, 3, 4), EncodeDate(1912, 3, 5),
                           *MotifDate::Lire("d.M.yy")};
    compteur.CalculerPeriode();
    EXPECT_EQ(compteur.LeRapport().Ligne(1), "4.3.1912");
    EXPECT_EQ(compteur.LeRapport().Ligne(7), "7.1.1912 - Premier dimanche de l'année");
}

}  // namespace
}  // namespace ouvrables
