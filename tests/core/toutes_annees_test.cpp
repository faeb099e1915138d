// Properties over every year from 1 to 9999 and over random periods.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "core/CalendrierOuvrable.h"
#include "core/CompteurJours.h"

namespace ouvrables {
namespace {

using std::chrono::days;

TEST(ToutesAnnees, EasterIsASundayBetween22MarchAnd25April) {
    for (int y = kAnneeMin; y <= kAnneeMax; ++y) {
        const auto annee = static_cast<Annee>(y);
        const Date paques = DatePaques(annee);
        // JourSemaine numbers Sunday as 1, a convention OuvrablesParLeCalendrier below relies on
        // too.
        ASSERT_EQ(JourSemaine(paques), 1) << y;
        ASSERT_GE(paques, EncodeDate(y, 3, 22)) << y;
        ASSERT_LE(paques, EncodeDate(y, 4, 25)) << y;
    }
}

// Easter by another published computus (Meeus, "Astronomical Algorithms",
// after Jones 1876 and Butcher 1876), valid for every Gregorian year.
Date PaquesMeeusJonesButcher(int y) {
    // Integer divisions throughout. For 2024: a = 10, b = 20, c = 24, d = 5, e = 0, f = 1, g = 6,
    // then h = 214 % 30 = 4, i = 6, k = 0, l = 40 % 7 = 5, m = 0 and n = 123.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    // The 32 keeps the dividend from going negative, as h is at most 29 and k at most 3; a
    // negative one would give a negative remainder.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    // n holds month and day together: 123 / 31 = 3 and 123 % 31 + 1 = 31, so 31 March 2024.
    return EncodeDate(y, static_cast<unsigned>(n / 31), static_cast<unsigned>(n % 31 + 1));
}

TEST(ToutesAnnees, EasterAgreesWithAnotherComputus) {
    for (int y = kAnneeMin; y <= kAnneeMax; ++y)
        ASSERT_EQ(DatePaques(static_cast<Annee>(y)), PaquesMeeusJonesButcher(y)) << y;
}

// Days of the year, less its Sundays, less its distinct holidays that are not
// Sundays: the figure the year table must give.
int OuvrablesParLeCalendrier(Annee annee) {
    const Date premier = EncodeDate(annee, 1, 1);
    const int nbJours = EstBissextile(annee) ? 366 : 365;
    int nbDimanches = 0;
    for (int i = 0; i < nbJours; ++i) nbDimanches += JourSemaine(premier + days{i}) == 1;
    // The set merges holidays sharing a date, and those on a Sunday are skipped because the
    // Sundays are already taken off; otherwise one day would be subtracted twice.
    std::set<Date> feries;
    for (const Date d : FeriesDe(annee))
        if (JourSemaine(d) != 1) feries.insert(d);
    return nbJours - nbDimanches - static_cast<int>(feries.size());
}

TEST(ToutesAnnees, WholeYearCountMatchesTheCalendar) {
    for (int y = kAnneeMin; y <= kAnneeMax; ++y) {
        const auto annee = static_cast<Annee>(y);
        const Date debut = EncodeDate(y, 1, 1);
        const Date fin = EncodeDate(y, 12, 31);
        CompteurJours compteur{debut, fin};
        compteur.Calculer(annee);
        compteur.List_jour_feries(annee);
        const int attendu = OuvrablesParLeCalendrier(annee);
        ASSERT_EQ(compteur.SommeTabJours(), attendu) << y;
        ASSERT_EQ(NombreJoursOuvrables(debut, fin), attendu) << y;
    }
}

TEST(ToutesAnnees, FullRangeTotalsAgree) {
    const Date debut = EncodeDate(1, 1, 1);
    const Date fin = EncodeDate(9999, 12, 31);
    CompteurJours compteur{debut, fin};
    compteur.CalculerPeriode();
    EXPECT_EQ(compteur.NbJoursTotal(), NombreJoursOuvrables(debut, fin));
    // Pins the report's length: 19 lines for each of the 9999 years and 7 others, 189988 in all.
    EXPECT_EQ(compteur.LeRapport().NbLignes(), 4U + 9999U * 19U + 3U);
}

TEST(PeriodesAleatoires, SplitPeriodsAddUp) {
    // A fixed seed repeats the same periods from run to run with a given standard library.
    std::mt19937 alea{20121214};
    const int premier = static_cast<int>(EncodeDate(1, 1, 1).time_since_epoch().count());
    const int dernier = static_cast<int>(EncodeDate(9999, 12, 31).time_since_epoch().count());
    // Mostly short periods, where the boundaries matter, and some long ones.
    std::uniform_int_distribution<int> jour{premier, dernier};
    std::uniform_int_distribution<int> courte{0, 1500};
    std::uniform_int_distribution<int> longue{0, 40000};
    // Checks the counter against the direct count for each period it is given, then returns the
    // total for the sums below.
    const auto total = [](Date a, Date b) {
        CompteurJours compteur{a, b};
        compteur.CalculerPeriode();
        EXPECT_EQ(compteur.NbJoursTotal(), NombreJoursOuvrables(a, b));
        return compteur.NbJoursTotal();
    };
    for (int essai = 0; essai < 300; ++essai) {
        const int a = jour(alea);
        const int longueur = essai % 4 == 0 ? longue(alea) : courte(alea);
        // Cut at the last day of 9999, so that no period leaves the supported range.
        const int c = std::min(dernier, a + longueur);
        const int b = std::uniform_int_distribution<int>{a, c}(alea);
        const Date da{days{a}}, db{days{b}}, dc{days{c}};
        SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
        // Both ends of a period are counted, so the second half starts the day after b. When b
        // equals c that half would be empty, with its start after its end, so the totals are
        // compared directly.
        if (b == c) {
            EXPECT_EQ(total(da, db), total(da, dc));
        } else {
            EXPECT_EQ(total(da, db) + total(db + days{1}, dc), total(da, dc));
        }
    }
}

}  // namespace
}  // namespace ouvrables
