// The names that the options give to the rules, as the core's tables hold
// them: the holiday sets (--feries), the holiday keys (--sans) and the weeks
// (--semaine). Help texts, messages and completion values all list them from
// here, so that a change of the core's tables is made in this file only.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/EnsemblesFeries.h"
#include "core/Regles.h"
#include "core/Semaine.h"

namespace ouvrables {

// A value an option names: its text, and what it stands for in the help.
struct NomRegle {
    std::string_view texte;
    std::string_view aide;
};

constexpr auto NomsEnsembles() {
    std::array<NomRegle, kNbEnsembles> noms{};
    for (std::size_t i = 0; i < kNbEnsembles; ++i)
        noms[i] = {kEnsembles[i].texte, kEnsembles[i].aide};
    return noms;
}

constexpr auto NomsCles() {
    std::array<NomRegle, kNbCles> noms{};
    for (std::size_t i = 0; i < kNbCles; ++i) noms[i] = {kFeries[i].texte, kFeries[i].nom};
    return noms;
}

constexpr std::optional<EnsembleFeries> EnsembleNomme(std::string_view texte) {
    return EnsembleParTexte(texte);
}

constexpr std::optional<CleFerie> CleNommee(std::string_view texte) {
    return CleParTexte(texte);
}

// The keys of the holidays a set holds, in the set's order.
inline std::vector<std::string_view> ClesDeLEnsemble(EnsembleFeries ensemble) {
    std::vector<std::string_view> cles;
    for (const EntreeFerie& entree : EntreesDe(ensemble)) cles.push_back(TexteCle(entree.cle));
    return cles;
}

// The weeks that --semaine takes, the default first.
struct NomSemaine {
    std::string_view texte;
    Semaine semaine;
    std::string_view aide;
};

inline constexpr std::array kNomsSemaines{
    NomSemaine{"lun-sam", Semaine::LundiSamedi, "jours ouvrables"},
    NomSemaine{"lun-ven", Semaine::LundiVendredi, "jours ouvrés"},
};
static_assert(kNomsSemaines[0].semaine == Regles{}.semaine, "the default week first");

constexpr auto NomsSemaines() {
    std::array<NomRegle, kNomsSemaines.size()> noms{};
    for (std::size_t i = 0; i < noms.size(); ++i)
        noms[i] = {kNomsSemaines[i].texte, kNomsSemaines[i].aide};
    return noms;
}

constexpr std::optional<Semaine> SemaineNommee(std::string_view texte) {
    for (const NomSemaine& nom : kNomsSemaines)
        if (nom.texte == texte) return nom.semaine;
    return std::nullopt;
}

}  // namespace ouvrables
