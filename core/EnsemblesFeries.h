// The holiday sets a count can use, as data: each entry is a fixed day of the
// year or a number of days after Easter Sunday, with a short key and a French
// name. The sets apply today's rules to every year from 1 to 9999.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "core/Paques.h"

namespace ouvrables {

// The holidays that a set may hold, by key. The order is the order of the keys
// in messages and help texts.
enum class CleFerie : std::uint8_t {
    JourDeLAn,
    VendrediSaint,
    Paques,
    LundiDePaques,
    FeteDuTravail,
    Victoire1945,
    Ascension,
    Pentecote,
    LundiDePentecote,
    FeteNationale,
    Assomption,
    Toussaint,
    Armistice1918,
    Noel,
    SaintEtienne,
    AbolitionEsclavage,
};
inline constexpr std::size_t kNbCles = 16;

inline constexpr std::array<std::string_view, kNbCles> kTextesCles{
    "jour-de-l-an",       "vendredi-saint", "paques",        "lundi-de-paques",
    "fete-du-travail",    "victoire-1945",  "ascension",     "pentecote",
    "lundi-de-pentecote", "fete-nationale", "assomption",    "toussaint",
    "armistice-1918",     "noel",           "saint-etienne", "abolition-esclavage"};

constexpr std::string_view TexteCle(CleFerie cle) {
    return kTextesCles[static_cast<std::size_t>(cle)];
}

enum class EnsembleFeries : std::uint8_t {
    Dix,  // the window's ten
    Legaux,
    AlsaceMoselle,
    Guadeloupe,
    Martinique,
    Guyane,
    LaReunion,
    Mayotte,
};
inline constexpr std::size_t kNbEnsembles = 8;

inline constexpr std::array<std::string_view, kNbEnsembles> kTextesEnsembles{
    "dix",        "legaux", "alsace-moselle", "guadeloupe",
    "martinique", "guyane", "la-reunion",     "mayotte"};

constexpr std::string_view TexteEnsemble(EnsembleFeries ensemble) {
    return kTextesEnsembles[static_cast<std::size_t>(ensemble)];
}

struct JourFixe {
    unsigned mois;
    unsigned jour;
};
struct ApresPaques {
    int jours;
};

struct EntreeFerie {
    CleFerie cle;
    std::variant<JourFixe, ApresPaques> quand;
    std::string_view nom;
};

constexpr EntreeFerie Fixe(CleFerie cle, unsigned jour, unsigned mois, std::string_view nom) {
    return {cle, JourFixe{mois, jour}, nom};
}
constexpr EntreeFerie Mobile(CleFerie cle, int jours, std::string_view nom) {
    return {cle, ApresPaques{jours}, nom};
}

// The date of an entry in a year from 1 to 9999. The latest movable holiday,
// Easter + 50, falls on 14 June at the latest, so none leaves its year.
constexpr Date DateEntree(const EntreeFerie& entree, Annee annee) {
    if (const auto* fixe = std::get_if<JourFixe>(&entree.quand))
        return EncodeDate(annee, fixe->mois, fixe->jour);
    return Paques(annee) + std::chrono::days{std::get<ApresPaques>(entree.quand).jours};
}

namespace detail {

using C = CleFerie;

// The window's ten: five fixed days and five that follow Easter.
inline constexpr std::array kDix{
    Fixe(C::JourDeLAn, 1, 1, "Jour de l'an"),
    Fixe(C::FeteDuTravail, 1, 5, "Fête du travail"),
    Fixe(C::Assomption, 15, 8, "Assomption"),
    Fixe(C::Toussaint, 1, 11, "Toussaint"),
    Fixe(C::Noel, 25, 12, "Noël"),
    Mobile(C::Paques, 0, "Pâques"),
    Mobile(C::LundiDePaques, kJoursLundiPaques, "Lundi de Pâques"),
    Mobile(C::Ascension, kJoursAscension, "Ascension"),
    Mobile(C::Pentecote, kJoursPentecote, "Pentecôte"),
    Mobile(C::LundiDePentecote, kJoursLundiPentecote, "Lundi de Pentecôte"),
};

// The eleven public holidays of the labour code, article L3133-1.
inline constexpr std::array kLegaux{
    Fixe(C::JourDeLAn, 1, 1, "Jour de l'an"),
    Mobile(C::LundiDePaques, kJoursLundiPaques, "Lundi de Pâques"),
    Fixe(C::FeteDuTravail, 1, 5, "Fête du travail"),
    Fixe(C::Victoire1945, 8, 5, "Victoire 1945"),
    Mobile(C::Ascension, kJoursAscension, "Ascension"),
    Mobile(C::LundiDePentecote, kJoursLundiPentecote, "Lundi de Pentecôte"),
    Fixe(C::FeteNationale, 14, 7, "Fête nationale"),
    Fixe(C::Assomption, 15, 8, "Assomption"),
    Fixe(C::Toussaint, 1, 11, "Toussaint"),
    Fixe(C::Armistice1918, 11, 11, "Armistice 1918"),
    Fixe(C::Noel, 25, 12, "Noël"),
};

// The legal holidays followed by the regional ones.
template <std::size_t N>
constexpr auto LegauxEt(const std::array<EntreeFerie, N>& regionaux) {
    std::array<EntreeFerie, kLegaux.size() + N> entrees{};
    std::size_t i = 0;
    for (const EntreeFerie& e : kLegaux) entrees[i++] = e;
    for (const EntreeFerie& e : regionaux) entrees[i++] = e;
    return entrees;
}

inline constexpr EntreeFerie kVendrediSaint = Mobile(C::VendrediSaint, -2, "Vendredi saint");

// The day of the abolition of slavery in each overseas department, set by
// decree no. 83-1003 of 23 November 1983 (amended for Mayotte in 2013).
constexpr EntreeFerie Abolition(unsigned jour, unsigned mois) {
    return Fixe(C::AbolitionEsclavage, jour, mois, "Abolition de l'esclavage");
}

// Alsace and Moselle add Good Friday and 26 December: labour code, article L3134-13.
inline constexpr auto kAlsaceMoselle =
    LegauxEt(std::array{kVendrediSaint, Fixe(C::SaintEtienne, 26, 12, "Saint-Étienne")});
inline constexpr auto kGuadeloupe = LegauxEt(std::array{kVendrediSaint, Abolition(27, 5)});
inline constexpr auto kMartinique = LegauxEt(std::array{kVendrediSaint, Abolition(22, 5)});
inline constexpr auto kGuyane = LegauxEt(std::array{Abolition(10, 6)});
inline constexpr auto kLaReunion = LegauxEt(std::array{Abolition(20, 12)});
inline constexpr auto kMayotte = LegauxEt(std::array{Abolition(27, 4)});

}  // namespace detail

constexpr std::span<const EntreeFerie> EntreesDe(EnsembleFeries ensemble) {
    switch (ensemble) {
        case EnsembleFeries::Dix:
            return detail::kDix;
        case EnsembleFeries::Legaux:
            return detail::kLegaux;
        case EnsembleFeries::AlsaceMoselle:
            return detail::kAlsaceMoselle;
        case EnsembleFeries::Guadeloupe:
            return detail::kGuadeloupe;
        case EnsembleFeries::Martinique:
            return detail::kMartinique;
        case EnsembleFeries::Guyane:
            return detail::kGuyane;
        case EnsembleFeries::LaReunion:
            return detail::kLaReunion;
        case EnsembleFeries::Mayotte:
            return detail::kMayotte;
    }
    return {};
}

}  // namespace ouvrables
