// The holidays a count can use, as data: one table of holidays by key, and one
// table of sets, each a list of entries (a fixed day of the year, or a number
// of days after Easter Sunday). The sets apply today's rules to every year
// from 1 to 9999.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "core/Calendrier.h"
#include "core/Paques.h"

namespace ouvrables {

// The holidays a set may hold. The order is that of the keys in messages and
// help texts.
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

struct Ferie {
    CleFerie cle;
    std::string_view texte;  // the key as the options write it
    std::string_view nom;    // French name
};

inline constexpr std::array kFeries{
    Ferie{CleFerie::JourDeLAn, "jour-de-l-an", "Jour de l'an"},
    Ferie{CleFerie::VendrediSaint, "vendredi-saint", "Vendredi saint"},
    Ferie{CleFerie::Paques, "paques", "Pâques"},
    Ferie{CleFerie::LundiDePaques, "lundi-de-paques", "Lundi de Pâques"},
    Ferie{CleFerie::FeteDuTravail, "fete-du-travail", "Fête du travail"},
    Ferie{CleFerie::Victoire1945, "victoire-1945", "Victoire 1945"},
    Ferie{CleFerie::Ascension, "ascension", "Ascension"},
    Ferie{CleFerie::Pentecote, "pentecote", "Pentecôte"},
    Ferie{CleFerie::LundiDePentecote, "lundi-de-pentecote", "Lundi de Pentecôte"},
    Ferie{CleFerie::FeteNationale, "fete-nationale", "Fête nationale"},
    Ferie{CleFerie::Assomption, "assomption", "Assomption"},
    Ferie{CleFerie::Toussaint, "toussaint", "Toussaint"},
    Ferie{CleFerie::Armistice1918, "armistice-1918", "Armistice 1918"},
    Ferie{CleFerie::Noel, "noel", "Noël"},
    Ferie{CleFerie::SaintEtienne, "saint-etienne", "Saint-Étienne"},
    Ferie{CleFerie::AbolitionEsclavage, "abolition-esclavage", "Abolition de l'esclavage"},
};
inline constexpr std::size_t kNbCles = kFeries.size();
static_assert(kNbCles == static_cast<std::size_t>(CleFerie::AbolitionEsclavage) + 1,
              "one row of kFeries per CleFerie");

constexpr const Ferie& FerieDe(CleFerie cle) {
    return kFeries[static_cast<std::size_t>(cle)];
}
constexpr std::string_view TexteCle(CleFerie cle) {
    return FerieDe(cle).texte;
}
constexpr std::optional<CleFerie> CleParTexte(std::string_view texte) {
    for (const Ferie& f : kFeries)
        if (f.texte == texte) return f.cle;
    return std::nullopt;
}

struct ApresPaques {
    int jours;
};

// The line of the window's report after a holiday's date: " - Noël"; the New
// Year line is followed by the day's name.
struct LibelleRapport {
    std::string_view texte;
    bool suiviDuJour = false;
};

struct EntreeFerie {
    CleFerie cle;
    std::variant<std::chrono::month_day, ApresPaques> quand;
    LibelleRapport libelle{};  // only the ten of the window's report have one
};

constexpr EntreeFerie Fixe(CleFerie cle, std::chrono::month_day jour, LibelleRapport libelle = {}) {
    return {cle, jour, libelle};
}
constexpr EntreeFerie Mobile(CleFerie cle, int jours, LibelleRapport libelle = {}) {
    return {cle, ApresPaques{jours}, libelle};
}

// The date of an entry in a year from 1 to 9999. The latest movable holiday,
// Easter + 50, falls on 14 June at the latest, so none leaves its year.
constexpr Date DateEntree(const EntreeFerie& entree, Annee annee) {
    if (const auto* fixe = std::get_if<std::chrono::month_day>(&entree.quand))
        return Date{std::chrono::year{annee} / *fixe};
    return Paques(annee) + std::chrono::days{std::get<ApresPaques>(entree.quand).jours};
}

namespace detail {

using C = CleFerie;
using namespace std::chrono_literals;
using std::chrono::April, std::chrono::May, std::chrono::June, std::chrono::July,
    std::chrono::August, std::chrono::October, std::chrono::November, std::chrono::December,
    std::chrono::January;

// The window's ten: five fixed days and five that follow Easter, in the order
// of its report.
inline constexpr std::array kDix{
    Fixe(C::JourDeLAn, January / 1, {" - Jour de l'an - ", true}),
    Fixe(C::FeteDuTravail, May / 1, {" - Fête du travail"}),
    Fixe(C::Assomption, August / 15, {" - Assomption"}),
    Fixe(C::Toussaint, November / 1, {" - Toussaint"}),
    Fixe(C::Noel, December / 25, {" - Noël"}),
    Mobile(C::Paques, 0, {" - Pâques"}),
    Mobile(C::LundiDePaques, kJoursLundiPaques, {" - Lundi de pâques"}),
    Mobile(C::Ascension, kJoursAscension, {" - Ascension"}),
    Mobile(C::Pentecote, kJoursPentecote, {" - Pentecôte"}),
    Mobile(C::LundiDePentecote, kJoursLundiPentecote, {" - Lundi de Pentecôte"}),
};

// The eleven public holidays of the labour code, article L3133-1.
inline constexpr std::array kLegaux{
    Fixe(C::JourDeLAn, January / 1),       Mobile(C::LundiDePaques, kJoursLundiPaques),
    Fixe(C::FeteDuTravail, May / 1),       Fixe(C::Victoire1945, May / 8),
    Mobile(C::Ascension, kJoursAscension), Mobile(C::LundiDePentecote, kJoursLundiPentecote),
    Fixe(C::FeteNationale, July / 14),     Fixe(C::Assomption, August / 15),
    Fixe(C::Toussaint, November / 1),      Fixe(C::Armistice1918, November / 11),
    Fixe(C::Noel, December / 25),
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

inline constexpr EntreeFerie kVendrediSaint = Mobile(C::VendrediSaint, -2);

// The day of the abolition of slavery in each overseas department and
// collectivity: decree no. 83-1003 of 23 November 1983, as amended. Decree
// no. 2012-553 of 23 April 2012 added Saint-Barthélemy (9 October) and
// Saint-Martin (then 27 May); Saint-Martin's day has been 28 May since the
// amendment that followed its territorial council's deliberation of
// 5 November 2015, observed from 2018.
constexpr EntreeFerie Abolition(std::chrono::month_day jour) {
    return Fixe(C::AbolitionEsclavage, jour);
}

// Alsace and Moselle add Good Friday and 26 December: labour code, article L3134-13.
inline constexpr auto kAlsaceMoselle =
    LegauxEt(std::array{kVendrediSaint, Fixe(C::SaintEtienne, December / 26)});
inline constexpr auto kGuadeloupe = LegauxEt(std::array{kVendrediSaint, Abolition(May / 27)});
inline constexpr auto kMartinique = LegauxEt(std::array{kVendrediSaint, Abolition(May / 22)});
inline constexpr auto kGuyane = LegauxEt(std::array{Abolition(June / 10)});
inline constexpr auto kLaReunion = LegauxEt(std::array{Abolition(December / 20)});
inline constexpr auto kMayotte = LegauxEt(std::array{Abolition(April / 27)});
inline constexpr auto kSaintBarthelemy = LegauxEt(std::array{Abolition(October / 9)});
inline constexpr auto kSaintMartin = LegauxEt(std::array{Abolition(May / 28)});

}  // namespace detail

// A set by its index in kEnsembles. The names are those the code refers to;
// a set added to the table needs none (each name is checked against the
// table's text below).
enum class EnsembleFeries : std::uint8_t {
    Dix,
    Legaux,
    AlsaceMoselle,
    Guadeloupe,
    Martinique,
    Guyane,
    LaReunion,
    Mayotte,
    SaintBarthelemy,
    SaintMartin,
};

struct Ensemble {
    std::string_view texte;  // the set as the options write it
    std::string_view nom;    // French name, as the window lists it
    std::string_view aide;   // what it holds, for the help texts
    std::span<const EntreeFerie> entrees;
};

inline constexpr std::array kEnsembles{
    Ensemble{"dix", "les dix",
             "les dix de la fenêtre : 1er janvier, 1er mai, 15 août, 1er novembre, "
             "25 décembre, Pâques, lundi de Pâques, Ascension, Pentecôte, lundi de Pentecôte",
             detail::kDix},
    Ensemble{"legaux", "les onze jours fériés légaux", "les onze du code du travail (art. L3133-1)",
             detail::kLegaux},
    Ensemble{"alsace-moselle", "Alsace-Moselle", "legaux, vendredi saint et 26 décembre",
             detail::kAlsaceMoselle},
    Ensemble{"guadeloupe", "Guadeloupe", "legaux, vendredi saint et 27 mai", detail::kGuadeloupe},
    Ensemble{"martinique", "Martinique", "legaux, vendredi saint et 22 mai", detail::kMartinique},
    Ensemble{"guyane", "Guyane", "legaux et 10 juin", detail::kGuyane},
    Ensemble{"la-reunion", "La Réunion", "legaux et 20 décembre", detail::kLaReunion},
    Ensemble{"mayotte", "Mayotte", "legaux et 27 avril", detail::kMayotte},
    Ensemble{"saint-barthelemy", "Saint-Barthélemy", "legaux et 9 octobre",
             detail::kSaintBarthelemy},
    Ensemble{"saint-martin", "Saint-Martin", "legaux et 28 mai", detail::kSaintMartin},
};
inline constexpr std::size_t kNbEnsembles = kEnsembles.size();

consteval bool TablesCompletes() {
    for (const Ensemble& e : kEnsembles)
        if (e.texte.empty() || e.nom.empty() || e.aide.empty() || e.entrees.empty()) return false;
    for (std::size_t i = 0; i < kNbCles; ++i)
        if (static_cast<std::size_t>(kFeries[i].cle) != i || kFeries[i].texte.empty() ||
            kFeries[i].nom.empty())
            return false;
    return true;
}
static_assert(TablesCompletes(), "every set and key with its texts, each key at its index");

constexpr const Ensemble& EnsembleDe(EnsembleFeries ensemble) {
    return kEnsembles[static_cast<std::size_t>(ensemble)];
}
constexpr std::string_view TexteEnsemble(EnsembleFeries ensemble) {
    return EnsembleDe(ensemble).texte;
}
constexpr std::span<const EntreeFerie> EntreesDe(EnsembleFeries ensemble) {
    return EnsembleDe(ensemble).entrees;
}
constexpr std::optional<EnsembleFeries> EnsembleParTexte(std::string_view texte) {
    for (std::size_t i = 0; i < kNbEnsembles; ++i)
        if (kEnsembles[i].texte == texte) return static_cast<EnsembleFeries>(i);
    return std::nullopt;
}

// Each name of the enum stands for the row of its text.
static_assert(EnsembleParTexte("dix") == EnsembleFeries::Dix &&
              EnsembleParTexte("legaux") == EnsembleFeries::Legaux &&
              EnsembleParTexte("alsace-moselle") == EnsembleFeries::AlsaceMoselle &&
              EnsembleParTexte("guadeloupe") == EnsembleFeries::Guadeloupe &&
              EnsembleParTexte("martinique") == EnsembleFeries::Martinique &&
              EnsembleParTexte("guyane") == EnsembleFeries::Guyane &&
              EnsembleParTexte("la-reunion") == EnsembleFeries::LaReunion &&
              EnsembleParTexte("mayotte") == EnsembleFeries::Mayotte &&
              EnsembleParTexte("saint-barthelemy") == EnsembleFeries::SaintBarthelemy &&
              EnsembleParTexte("saint-martin") == EnsembleFeries::SaintMartin);

// Whether a set holds a holiday.
constexpr bool Contient(EnsembleFeries ensemble, CleFerie cle) {
    for (const EntreeFerie& e : EntreesDe(ensemble))
        if (e.cle == cle) return true;
    return false;
}

}  // namespace ouvrables
