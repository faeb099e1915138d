// Easter Sunday and the movable feasts that follow it.
#pragma once

#include "core/Calendrier.h"

namespace ouvrables {

// Gregorian Easter Sunday of a year from 1 to 9999, by the computus of
// J.-M. Oudin (1940) as given in Claus Tøndering's "Frequently Asked Questions
// about Calendars" (section on Easter). All operands are non-negative for these
// years, so truncating and floor division agree. Results run from 22 March to
// 25 April.
constexpr Date Paques(Annee annee) {
    const int y = annee;
    const int g = y % 19;   // golden number - 1: 0..18
    const int c = y / 100;  // century: 0..99
    // h: 23 - epact, mod 30: 0..29
    const int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
    // i: days from 21 March to the Paschal full moon: 0..28
    const int i = h - (h / 28) * (1 - (h / 28) * (29 / (h + 1)) * ((21 - g) / 11));
    // j: weekday of the Paschal full moon, 0 = Sunday
    const int j = (y + y / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;  // -6..28: days from 21 March to the Sunday before
    const int mois = 3 + (l + 40) / 44;
    const int jour = l + 28 - 31 * (mois / 4);
    return EncodeDate(y, static_cast<unsigned>(mois), static_cast<unsigned>(jour));
}

// Known dates (Tøndering's tables): the earliest and latest possible Easter,
// and the years the report's tests use.
static_assert(Paques(1818) == EncodeDate(1818, 3, 22));
static_assert(Paques(2285) == EncodeDate(2285, 3, 22));
static_assert(Paques(1943) == EncodeDate(1943, 4, 25));
static_assert(Paques(2038) == EncodeDate(2038, 4, 25));
static_assert(Paques(2008) == EncodeDate(2008, 3, 23));
static_assert(Paques(2012) == EncodeDate(2012, 4, 8));
static_assert(Paques(2025) == EncodeDate(2025, 4, 20));

// Days from Easter Sunday to each movable feast.
inline constexpr int kJoursLundiPaques = 1;
inline constexpr int kJoursAscension = 39;
inline constexpr int kJoursPentecote = 49;
inline constexpr int kJoursLundiPentecote = 50;

// Each takes a year from 1 to 9999, or 0 for the current year.
Date DatePaques(Annee annee);
Date DateLundiPaques(Annee annee);
Date DateAscension(Annee annee);
Date DatePentecote(Annee annee);
Date DateLundiPentecote(Annee annee);

}  // namespace ouvrables
