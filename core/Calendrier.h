// Date conventions of the working-day computation.
//
// Dates are whole days (std::chrono::sys_days) of the proleptic Gregorian
// calendar; the computation never looks at a time of day. Years run from 1 to
// 9999 and are carried as 16-bit unsigned integers.
#pragma once

#include <chrono>
#include <cstdint>

namespace ouvrables {

using Date = std::chrono::sys_days;
using Annee = std::uint16_t;

inline constexpr Annee kAnneeMin = 1;
inline constexpr Annee kAnneeMax = 9999;

constexpr Date EncodeDate(int annee, unsigned mois, unsigned jour) {
    return Date{std::chrono::year{annee} / std::chrono::month{mois} / std::chrono::day{jour}};
}

constexpr Annee AnneeDe(Date date) {
    return static_cast<Annee>(static_cast<int>(std::chrono::year_month_day{date}.year()));
}

// Day of the week with 1 = Sunday, 2 = Monday, up to 7 = Saturday.
constexpr int JourSemaine(Date date) {
    return static_cast<int>(std::chrono::weekday{date}.c_encoding()) + 1;
}

// Day of the year: 1 for 1 January, up to 365 or 366 for 31 December.
constexpr int JourAnnee(Date date) {
    return static_cast<int>((date - EncodeDate(AnneeDe(date), 1, 1)).count()) + 1;
}

constexpr bool EstBissextile(Annee annee) {
    return std::chrono::year{annee}.is_leap();
}

// The year of today's date in local time; stands for a year given as 0.
Annee AnneeCourante();

}  // namespace ouvrables
