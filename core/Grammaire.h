// The grammar of the values the report tool reads, in its arguments and in
// batch lines alike: dates AAAA-MM-JJ (and, in batch records, date-times),
// numbers of working days, years. Each
// reader answers the value or the kind of its refusal without allocating, so
// that a batch line costs no allocation; the French explanation of a refusal
// is built apart, only for the text refused (ArgumentsRapport.h).
//
// Numbers take any number of leading zeros: their value is compared with the
// limits once the zeros are left out ("0010" is 10, "000000002024" is 2024).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Calendrier.h"

namespace ouvrables {

// The largest |N| of a deadline: beyond every span of years 1 to 9999.
inline constexpr std::int32_t kDecalageMax = 4'000'000;

namespace detail {

// The digit's value, or a value above 9 for any other byte.
inline constexpr unsigned Chiffre(char c) {
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
}

}  // namespace detail

// The value of a text of decimal digits, any number of them; a value above
// `plafond` reads as plafond + 1, so that a long number cannot wrap around.
// Nothing when the text is empty or holds anything but digits.
inline constexpr std::optional<std::uint32_t> ValeurDecimale(std::string_view chiffres,
                                                             std::uint32_t plafond) {
    if (chiffres.empty()) return std::nullopt;
    std::uint64_t valeur = 0;
    for (const char c : chiffres) {
        const unsigned chiffre = detail::Chiffre(c);
        if (chiffre > 9) return std::nullopt;
        valeur = valeur * 10 + chiffre;
        if (valeur > plafond) valeur = std::uint64_t{plafond} + 1;
    }
    return static_cast<std::uint32_t>(valeur);
}

enum class RefusDate : std::uint8_t {
    Aucun,
    MalEcrite,         // not AAAA-MM-JJ: a year of four digits or more, two of month and day
    AnneeHorsLimites,  // a year outside 1 to 9999
    Impossible,        // a month or day that does not exist, such as 2023-02-30
    HeureMalEcrite,    // a date followed by something that is not a time of day
};
struct DateLue {
    Date date{};
    RefusDate refus = RefusDate::Aucun;
};

namespace detail {

inline constexpr DateLue DateDe(unsigned annee, unsigned mois, unsigned jour) {
    if (annee < kAnneeMin || annee > kAnneeMax) return {{}, RefusDate::AnneeHorsLimites};
    const std::chrono::year_month_day ymd{std::chrono::year{static_cast<int>(annee)},
                                          std::chrono::month{mois}, std::chrono::day{jour}};
    if (!ymd.ok()) return {{}, RefusDate::Impossible};
    return {Date{ymd}, RefusDate::Aucun};
}

// Any other length: the year's leading zeros, and the refusals. Kept out of
// line, so that the common form stays small enough to inline in a batch.
[[gnu::noinline]] inline constexpr DateLue DateGenerale(std::string_view texte) {
    const std::size_t tiret = texte.find('-');
    if (tiret == std::string_view::npos || tiret < 4 || texte.size() != tiret + 6 ||
        texte[tiret + 3] != '-')
        return {{}, RefusDate::MalEcrite};
    const auto annee = ValeurDecimale(texte.substr(0, tiret), kAnneeMax);
    const auto mois = ValeurDecimale(texte.substr(tiret + 1, 2), 99);
    const auto jour = ValeurDecimale(texte.substr(tiret + 4, 2), 99);
    if (!annee || !mois || !jour) return {{}, RefusDate::MalEcrite};
    return DateDe(*annee, *mois, *jour);
}

}  // namespace detail

// A date AAAA-MM-JJ of years 0001 to 9999; the year may have more digits
// when they are leading zeros.
inline constexpr DateLue LireDate(std::string_view texte) {
    using detail::Chiffre;
    // The common form, four digits of year, read with one test for its eight
    // digits: the answer is that of the general form, with fewer branches.
    if (texte.size() != 10 || texte[4] != '-' || texte[7] != '-') [[unlikely]]
        return detail::DateGenerale(texte);
    const unsigned c[8] = {Chiffre(texte[0]), Chiffre(texte[1]), Chiffre(texte[2]),
                           Chiffre(texte[3]), Chiffre(texte[5]), Chiffre(texte[6]),
                           Chiffre(texte[8]), Chiffre(texte[9])};
    bool chiffres = true;
    for (const unsigned v : c) chiffres &= v <= 9;
    if (!chiffres) return {{}, RefusDate::MalEcrite};
    return detail::DateDe(c[0] * 1000 + c[1] * 100 + c[2] * 10 + c[3], c[4] * 10 + c[5],
                          c[6] * 10 + c[7]);
}

namespace detail {

inline constexpr bool DeuxChiffres(std::string_view texte, std::size_t i, unsigned max) {
    if (texte.size() < i + 2) return false;
    const unsigned a = Chiffre(texte[i]);
    const unsigned b = Chiffre(texte[i + 1]);
    return a <= 9 && b <= 9 && a * 10 + b <= max;
}

}  // namespace detail

// What follows the date of a date-time, its ' ' or 'T' left out: HH:MM or
// HH:MM:SS (a leap second 60 and a fraction ".fff" or ",fff" allowed), then
// nothing, "Z" or an offset ±hh:mm. The time never moves the date: a
// date-time counts as the day it was written on.
inline constexpr bool HeureValide(std::string_view texte) {
    using detail::DeuxChiffres;
    if (!DeuxChiffres(texte, 0, 23) || texte.size() < 5 || texte[2] != ':' ||
        !DeuxChiffres(texte, 3, 59))
        return false;
    std::size_t i = 5;
    if (i < texte.size() && texte[i] == ':') {
        if (!DeuxChiffres(texte, i + 1, 60)) return false;
        i += 3;
        if (i < texte.size() && (texte[i] == '.' || texte[i] == ',')) {
            const std::size_t debut = ++i;
            while (i < texte.size() && detail::Chiffre(texte[i]) <= 9) ++i;
            if (i == debut) return false;
        }
    }
    const std::string_view zone = texte.substr(i);
    if (zone.empty() || zone == "Z") return true;
    return zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && DeuxChiffres(zone, 1, 23) &&
           zone[3] == ':' && DeuxChiffres(zone, 4, 59);
}

namespace detail {

[[gnu::noinline]] inline constexpr DateLue DateHeureGenerale(std::string_view texte) {
    const std::size_t coupure = texte.find_first_of(" T");
    if (coupure == std::string_view::npos) return LireDate(texte);
    const DateLue date = LireDate(texte.substr(0, coupure));
    if (date.refus != RefusDate::Aucun) return date;
    if (!HeureValide(texte.substr(coupure + 1))) return {{}, RefusDate::HeureMalEcrite};
    return date;
}

}  // namespace detail

// A date as a batch record writes it: AAAA-MM-JJ, or a date-time
// AAAA-MM-JJ HH:MM[:SS] or AAAA-MM-JJTHH:MM[:SS], with an optional Z or
// ±hh:mm, whose date is the one written.
inline constexpr DateLue LireDateHeure(std::string_view texte) {
    if (texte.size() == 10) [[likely]]
        return LireDate(texte);
    return detail::DateHeureGenerale(texte);
}

enum class RefusNombre : std::uint8_t {
    Aucun,
    MalEcrit,     // not decimal digits (after an optional sign, for N)
    HorsLimites,  // a value beyond the limits
};

struct DecalageLu {
    std::int32_t valeur = 0;
    RefusNombre refus = RefusNombre::Aucun;
};

// A number of working days N for a deadline: an optional sign, decimal
// digits, |N| <= kDecalageMax.
inline constexpr DecalageLu LireNombreDeJours(std::string_view texte) {
    const bool negatif = texte.starts_with('-');
    if (negatif || texte.starts_with('+')) texte.remove_prefix(1);
    const auto valeur = ValeurDecimale(texte, kDecalageMax);
    if (!valeur) return {0, RefusNombre::MalEcrit};
    if (*valeur > static_cast<std::uint32_t>(kDecalageMax)) return {0, RefusNombre::HorsLimites};
    const auto n = static_cast<std::int32_t>(*valeur);
    return {negatif ? -n : n, RefusNombre::Aucun};
}

struct AnneeLue {
    Annee annee = 0;
    RefusNombre refus = RefusNombre::Aucun;
};

// A year alone, 1 to 9999, as --feries-de takes it.
inline constexpr AnneeLue LireAnneeSeule(std::string_view texte) {
    const auto valeur = ValeurDecimale(texte, kAnneeMax);
    if (!valeur) return {0, RefusNombre::MalEcrit};
    if (*valeur < kAnneeMin || *valeur > kAnneeMax) return {0, RefusNombre::HorsLimites};
    return {static_cast<Annee>(*valeur), RefusNombre::Aucun};
}

}  // namespace ouvrables
