// Easter, the movable feasts, the holiday lines and the Sundays of a year.
#include <gtest/gtest.h>

#include "core/CalendrierOuvrable.h"
#include "core/CompteurJours.h"
#include "core/Paques.h"

namespace ouvrables {
namespace {

// source only labels a failure; the expected date is built from the three numbers.
struct CasPaques {
    Annee annee;
    unsigned mois, jour;
    const char* source;
};

// Published Easter tables (Gregorian), including both extremes of the range.
const CasPaques kPaques[] = {
    {2008, 3, 23, "early Easter of 2008"},
    {2011, 4, 24, "Easter 2011"},
    {2012, 4, 8, "Easter 2012"},
    {2013, 3, 31, "Easter 2013"},
    {1818, 3, 22, "earliest possible date"},
    {2285, 3, 22, "earliest possible date"},
    {1943, 4, 25, "latest possible date"},
    {2038, 4, 25, "latest possible date"},
    {2025, 4, 20, "Easter 2025"},
};

TEST(Paques, MatchesPublishedDates) {
    for (const CasPaques& cas : kPaques) {
        SCOPED_TRACE(std::string(cas.source) + ", " + std::to_string(cas.annee));
        EXPECT_EQ(DatePaques(cas.annee), EncodeDate(cas.annee, cas.mois, cas.jour));
    }
}

// The feasts follow Easter by fixed distances: Monday 1 day, Ascension 39, Pentecost 49 and its
// Monday 50. For 2012, Easter on 8 April gives 9 April, 17 May, 27 May and 28 May.
TEST(Paques, MovableFeastsOf2012And2025) {
    struct Cas {
        Annee annee;
        Date lundi, ascension, pentecote, lundiPentecote;
    };
    const Cas cas[] = {
        {2012, EncodeDate(2012, 4, 9), EncodeDate(2012, 5, 17), EncodeDate(2012, 5, 27),
         EncodeDate(2012, 5, 28)},
        {2025, EncodeDate(2025, 4, 21), EncodeDate(2025, 5, 29), EncodeDate(2025, 6, 8),
         EncodeDate(2025, 6, 9)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.annee);
        EXPECT_EQ(DateLundiPaques(c.annee), c.lundi);
        EXPECT_EQ(DateAscension(c.annee), c.ascension);
        EXPECT_EQ(DatePentecote(c.annee), c.pentecote);
        EXPECT_EQ(DateLundiPentecote(c.annee), c.lundiPentecote);
    }
}

// Annee 0 stands for the current year in the Easter functions and in List_jour_feries alike, so a
// 0 passed by mistake gives dates of this year and not an error.
TEST(Paques, YearZeroIsTheCurrentYear) {
    const Annee courante = AnneeCourante();
    EXPECT_EQ(DatePaques(0), DatePaques(courante));
    EXPECT_EQ(DateLundiPentecote(0), DateLundiPentecote(courante));

    CompteurJours compteur{EncodeDate(2012, 12, 14), EncodeDate(2013, 1, 9)};
    // The holiday dates follow the year asked for, even when it lies outside the counter's period
    // of 2012 to 2013. Index 0 is New Year's Day and index 5 Easter, the order in which the next
    // test expects the report lines: fixed dates first, then those that depend on Easter.
    compteur.List_jour_feries(0);
    EXPECT_EQ(compteur.JoursFeries()[0], EncodeDate(courante, 1, 1));
    EXPECT_EQ(compteur.JoursFeries()[5], DatePaques(courante));
}

TEST(JoursFeries, LinesOf2012ClearTheirEntries) {
    CompteurJours compteur{EncodeDate(2012, 1, 1), EncodeDate(2012, 12, 31)};
    // Calculer has to come first: it marks the days of the year that count, and List_jour_feries
    // then sets the holidays among them back to 0. The sum is taken between the two calls so that
    // the drop can be measured.
    compteur.Calculer(2012);
    const int avant = compteur.SommeTabJours();
    compteur.List_jour_feries(2012);
    const std::vector<std::string> attendu = {
        "01/01/2012 - Jour de l'an - Dimanche",  // New Year on a Sunday
        "01/05/2012 - Fête du travail",
        "15/08/2012 - Assomption",
        "01/11/2012 - Toussaint",
        "25/12/2012 - Noël",
        "08/04/2012 - Pâques",
        "09/04/2012 - Lundi de pâques",
        "17/05/2012 - Ascension",
        "27/05/2012 - Pentecôte",
        "28/05/2012 - Lundi de Pentecôte",
    };
    // Calculer writes 4 lines and List_jour_feries 10, hence 14; the comparison skips the first 4.
    const std::vector<std::string> lignes = compteur.LeRapport().Lignes();
    ASSERT_EQ(lignes.size(), 14U);
    EXPECT_EQ(std::vector<std::string>(lignes.begin() + 4, lignes.end()), attendu);
    // TabJours starts at 0 and JourAnnee at 1, so 1 January is entry 0. Holidays on a Sunday were
    // already 0 before the list ran, which is why they are missing from the difference checked
    // below.
    for (const Date d : compteur.JoursFeries()) EXPECT_EQ(compteur.TabJours()[JourAnnee(d) - 1], 0);
    // Three of the ten fall on a Sunday in 2012 (1 January, Easter, Pentecost).
    EXPECT_EQ(avant - compteur.SommeTabJours(), 7);
}

// Each period is a single day, so the count is 0 or 1. JourSemaine gives 1 for Sunday, and a
// Sunday is expected to count 0 whether or not it is a holiday: 14 July 2013 is one, while the
// other two dates must count 1.
TEST(JoursFeries, NoOtherDateIsAHoliday) {
    // 8 May, 14 July and 11 November 2013 fall on weekdays and are counted.
    for (const Date d : {EncodeDate(2013, 5, 8), EncodeDate(2013, 7, 14), EncodeDate(2013, 11, 11)})
        EXPECT_EQ(NombreJoursOuvrables(d, d), JourSemaine(d) == 1 ? 0 : 1);
}

// premier and nombre are text because they are matched inside report lines; nombre is also turned
// into a number for the sum of the days.
struct CasDimanches {
    Annee annee;
    const char* premier;
    const char* nombre;
    const char* genre;
};

// A common year is 52 weeks and 1 day, a leap year 52 weeks and 2 days, so only the weekdays that
// open the year can occur 53 times. Sunday does when the year starts on a Sunday, or when a leap
// year starts on a Saturday, as 2000 does; 2024 starts on a Monday and has 52.
const CasDimanches kDimanches[] = {
    {2012, "01/01/2012", "53", "leap year starting on a Sunday"},
    {2017, "01/01/2017", "53", "common year starting on a Sunday"},
    {2000, "02/01/2000", "53", "leap year starting on a Saturday"},
    {2018, "07/01/2018", "52", "common year starting on a Monday"},
    {2024, "07/01/2024", "52", "leap year starting on a Monday"},
    {2013, "06/01/2013", "52", "common year starting on a Tuesday"},
};

TEST(Calculer, FirstSundayAndSundayCount) {
    for (const CasDimanches& cas : kDimanches) {
        SCOPED_TRACE(cas.genre);
        CompteurJours compteur{EncodeDate(cas.annee, 1, 1), EncodeDate(cas.annee, 12, 31)};
        compteur.Calculer(cas.annee);
        const std::vector<std::string> attendu = {
            "===========================",
            std::string(cas.premier) + " - Premier dimanche de l'année",
            "===========================",
            std::string(cas.nombre) + " Dimanches dans l'année",
        };
        EXPECT_EQ(compteur.LeRapport().Lignes(), attendu);
        const int jours = EstBissextile(cas.annee) ? 366 : 365;
        // Under the default rules Saturdays count, and the holidays are still marked because
        // List_jour_feries has not run, so only Sundays are missing: 366 - 53 = 313 for 2012.
        EXPECT_EQ(compteur.SommeTabJours(), jours - std::stoi(cas.nombre));
    }
}

// 2011 and 2014 are the neighbours of the period's two years, so a bound that is off by one would
// show up as report lines or marked days.
TEST(Calculer, YearOutsideThePeriodWritesNothing) {
    CompteurJours compteur{EncodeDate(2012, 12, 14), EncodeDate(2013, 1, 9)};
    for (const Annee annee : {Annee{2011}, Annee{2014}}) {
        compteur.Calculer(annee);
        EXPECT_EQ(compteur.LeRapport().NbLignes(), 0U);
        EXPECT_EQ(compteur.SommeTabJours(), 0);
    }
}

TEST(Calculer, NewYearsEveToNewYearsDay) {
    CompteurJours compteur{EncodeDate(2012, 12, 31), EncodeDate(2013, 1, 1)};
    compteur.Calculer(2012);
    EXPECT_EQ(compteur.TabJours()[365], 1);  // 31 December of a leap year
    EXPECT_EQ(compteur.SommeTabJours(), 1);
    // The table starts afresh for each year: the sum is 1 again and not 2, so 31 December 2012 has
    // not been carried over.
    compteur.Calculer(2013);
    EXPECT_EQ(compteur.TabJours()[0], 1);
    EXPECT_EQ(compteur.SommeTabJours(), 1);
    // 1 January stays marked after Calculer and is cleared only here, so a total taken before this
    // call would still include the holiday.
    compteur.List_jour_feries(2013);
    EXPECT_EQ(compteur.SommeTabJours(), 0);
}

// What decides whether the lines are written is that the year lies within the period's years, not
// that any day is counted. A reversed period inside 2013 therefore still gives the 4 lines, unlike
// a year outside the period.
TEST(Calculer, EndBeforeStartInOneYearMarksNothingButWritesItsLines) {
    CompteurJours compteur{EncodeDate(2013, 6, 10), EncodeDate(2013, 6, 9)};
    compteur.Calculer(2013);
    EXPECT_EQ(compteur.SommeTabJours(), 0);
    EXPECT_EQ(compteur.LeRapport().NbLignes(), 4U);
}

}  // namespace
}  // namespace ouvrables
