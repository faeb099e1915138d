// Deadlines: the date N working days after (or before) a date.
#include <gtest/gtest.h>

#include <random>

#include "core/CalendrierOuvrable.h"

namespace ouvrables {
namespace {

using std::chrono::days;

// Sets the two choices and leaves everything else in Regles at its default, so that a table row
// can build its rules in one expression.
Regles Avec(EnsembleFeries ensemble, Semaine semaine) {
    Regles regles;
    regles.feries = ensemble;
    regles.semaine = semaine;
    return regles;
}

// Must stay above kEcheances, which copies it: objects at namespace scope in one source file are
// initialised in the order they are written, and a table placed earlier would copy rules that are
// not set yet.
const Regles kLegauxOuvres = Avec(EnsembleFeries::Legaux, Semaine::LundiVendredi);

// n is signed, negative for a deadline before the date. attendue is empty where the calendar ends
// before enough working days are found.
struct CasEcheance {
    const char* quoi;
    Regles regles;
    std::int32_t n;
    Date date;
    std::optional<Date> attendue;
};

// Read off a calendar.
const CasEcheance kEcheances[] = {
    {"over 1 May", kLegauxOuvres, 1, EncodeDate(2024, 4, 30), EncodeDate(2024, 5, 2)},
    {"Alsace-Moselle: over Good Friday to the Saturday, which works",
     Avec(EnsembleFeries::AlsaceMoselle, Semaine::LundiSamedi), 1, EncodeDate(2024, 3, 28),
     EncodeDate(2024, 3, 30)},
    {"zero gives the date, even a holiday", kLegauxOuvres, 0, EncodeDate(2024, 12, 25),
     EncodeDate(2024, 12, 25)},
    {"across a year end", kLegauxOuvres, 3, EncodeDate(2024, 12, 30), EncodeDate(2025, 1, 3)},
    {"backwards across a year end", kLegauxOuvres, -2, EncodeDate(2025, 1, 2),
     EncodeDate(2024, 12, 30)},
    {"backwards from a Monday", Regles{}, -1, EncodeDate(2024, 6, 10), EncodeDate(2024, 6, 8)},
    {"the default rule counts Saturdays", Regles{}, 1, EncodeDate(2024, 6, 7),
     EncodeDate(2024, 6, 8)},
    {"from a Sunday", kLegauxOuvres, 1, EncodeDate(2024, 6, 9), EncodeDate(2024, 6, 10)},
    {"the last working day of the calendar", Regles{}, 1, EncodeDate(9999, 12, 30),
     EncodeDate(9999, 12, 31)},
    {"past the end of the calendar", Regles{}, 2, EncodeDate(9999, 12, 30), std::nullopt},
    {"before the start of the calendar", Regles{}, -1, EncodeDate(1, 1, 1), std::nullopt},
    {"the first working day, backwards from the second", Regles{}, -1, EncodeDate(1, 1, 3),
     EncodeDate(1, 1, 2)},
};

// The starting date itself is not counted. From Monday 30 December 2024, three days on are 31
// December, 2 January and 3 January, as New Year's Day is skipped. An empty result equals only an
// empty expectation, so the two rows that leave the calendar are checked by the same comparison.
TEST(Echeances, DeadlinesFromACalendar) {
    for (const CasEcheance& cas : kEcheances)
        EXPECT_EQ(CalendrierOuvrable{cas.regles}.Ajouter(cas.n, cas.date), cas.attendue)
            << cas.quoi;
}

// For N > 0 the result works and N working days run from the day after the
// date to it; for N < 0 the result works and |N| run from it to the day before.
TEST(Echeances, RandomDeadlinesCountBack) {
    // The fixed seed lets a failing draw come back when the test is run again with the same
    // standard library.
    std::mt19937 alea{20241222};
    const auto premier = EncodeDate(1, 1, 1).time_since_epoch().count();
    const auto dernier = EncodeDate(9999, 12, 31).time_since_epoch().count();
    std::uniform_int_distribution<long> jour{premier, dernier};
    // The wide range goes past the calendar's roughly 3.65 million days, so many of its draws have
    // no result and exercise the refusal. The narrow one stays within a year or two of the date,
    // where holidays and year ends decide the answer. The loop alternates between them.
    std::uniform_int_distribution<std::int32_t> decalage{-4'000'000, 4'000'000};
    std::uniform_int_distribution<std::int32_t> petit{-400, 400};
    for (const Regles& regles :
         {Regles{}, kLegauxOuvres, Avec(EnsembleFeries::Martinique, Semaine::LundiSamedi)}) {
        const CalendrierOuvrable calendrier{regles};
        for (int k = 0; k < 3000; ++k) {
            const Date date{days{jour(alea)}};
            const std::int32_t n = k % 2 ? decalage(alea) : petit(alea);
            const auto resultat = calendrier.Ajouter(n, date);
            if (!resultat) {
                // Out of range only when the calendar holds too few working days.
                const std::int32_t reste =
                    n > 0 ? calendrier.Compter(date + days{1}, EncodeDate(9999, 12, 31))
                          : calendrier.Compter(EncodeDate(1, 1, 1), date - days{1});
                ASSERT_LT(reste, n > 0 ? n : -n) << n;
                // The checks below read the result, so a draw without one has to stop here.
                continue;
            }
            if (n == 0) {
                ASSERT_EQ(*resultat, date);
            } else if (n > 0) {
                // The count alone does not fix the date, since it stays the same over the days off
                // that follow a deadline. With a Monday to Friday week, one day on from Thursday 6
                // June 2024 is Friday the 7th, yet counting up to Sunday the 9th also gives 1.
                // Requiring a day that works leaves one possible answer.
                ASSERT_TRUE(calendrier.EstTravaille(*resultat));
                ASSERT_EQ(calendrier.Compter(date + days{1}, *resultat), n);
            } else {
                ASSERT_TRUE(calendrier.EstTravaille(*resultat));
                // The mirror of the case above: the period runs from the result to the day before
                // the date, and n changes sign because a count is positive.
                ASSERT_EQ(calendrier.Compter(*resultat, date - days{1}), -n);
            }
        }
    }
}

}  // namespace
}  // namespace ouvrables
