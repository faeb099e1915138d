// Batch mode (--lot): a first byte choosing the options (bit 0 --ajouter,
// bit 1 --format, bit 2 jours ouvrés under the legal holidays), a second the
// size of the reads (0: all at once), then the input lines. Every input line
// gives exactly one output line that starts with it; a refused line gives one
// message on stderr and the run goes on to the end; an answered line holds
// fields that the one-at-a-time tool accepts, and its answer.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ArgumentsRapport.h"
#include "cli/ChampsLot.h"
#include "cli/Lot.h"
#include "core/CalendrierOuvrable.h"
#include "core/Rapport.h"
#include "fuzzing/Verifier.h"

namespace {

using namespace ouvrables;

std::vector<std::string_view> Lignes(std::string_view texte) {
    std::vector<std::string_view> lignes;
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return lignes;
}

// The answer of a line whose fields LireDateIso and LireDecalage accept.
std::string Attendu(const CalendrierOuvrable& calendrier, bool ajouter, const MotifDate* motif,
                    std::string_view ligne) {
    const ChampsLot champs = DecouperLigne(ligne);
    const auto date = LireDateIso(champs.second);
    VERIFIER(std::holds_alternative<Date>(date));
    if (!ajouter) {
        const auto debut = LireDateIso(champs.premier);
        VERIFIER(std::holds_alternative<Date>(debut));
        return Decimal(calendrier.Compter(std::get<Date>(debut), std::get<Date>(date)));
    }
    const auto n = LireDecalage(champs.premier);
    VERIFIER(std::holds_alternative<std::int32_t>(n));
    const auto echeance = calendrier.Ajouter(std::get<std::int32_t>(n), std::get<Date>(date));
    VERIFIER(echeance.has_value());
    return motif ? motif->Texte(*echeance) : EcrireDateIso(*echeance);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille < 2) return 0;
    const unsigned options = donnees[0];
    const std::size_t morceau = donnees[1] == 0 ? taille : donnees[1];
    const std::string_view entree{reinterpret_cast<const char*>(donnees) + 2, taille - 2};
    const bool ajouter = (options & 1U) != 0;
    const bool ouvres = (options & 4U) != 0;

    // Built once: a calendar costs far more than a run.
    static const CalendrierOuvrable ouvrables{};
    static const CalendrierOuvrable ouvresLegaux{[] {
        Regles regles;
        regles.semaine = Semaine::LundiVendredi;
        regles.feries = EnsembleFeries::Legaux;
        return regles;
    }()};
    static const MotifDate motif = *MotifDate::Lire("d/M/yyyy");
    const CalendrierOuvrable& calendrier = ouvres ? ouvresLegaux : ouvrables;
    const MotifDate* const avecMotif = (options & 2U) != 0 ? &motif : nullptr;

    std::string sortie, erreur;
    std::size_t lu = 0;
    const int code = ExecuterLot(
        calendrier, ajouter, avecMotif,
        [&](char* tampon, std::size_t place) {
            const std::size_t n = std::min({place, morceau, entree.size() - lu});
            std::memcpy(tampon, entree.data() + lu, n);
            lu += n;
            return static_cast<std::ptrdiff_t>(n);
        },
        [&sortie](std::string_view t) {
            sortie += t;
            return true;
        },
        [&erreur](std::string_view t) {
            erreur += t;
            return true;
        });
    VERIFIER(lu == entree.size());

    const std::vector<std::string_view> lignes = Lignes(entree);
    const std::vector<std::string_view> sorties = Lignes(sortie);
    VERIFIER(sorties.size() == lignes.size());
    VERIFIER(sortie.empty() || sortie.back() == '\n');
    std::size_t refus = 0;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        std::string_view ligne = lignes[i];
        if (ligne.ends_with('\r')) ligne.remove_suffix(1);
        VERIFIER(sorties[i].starts_with(ligne));
        std::string_view reponse = sorties[i].substr(ligne.size());
        if (reponse.ends_with('\r')) reponse.remove_suffix(1);
        if (reponse.empty()) continue;  // a blank line
        reponse.remove_prefix(1);       // the separator
        if (reponse.starts_with("erreur: ") || reponse.starts_with("\"erreur: ")) {
            ++refus;
            continue;
        }
        if (i == 0 && reponse == (ajouter ? "date" : "total")) continue;  // a header
        if (i == 0 && ligne.starts_with("\xEF\xBB\xBF")) ligne.remove_prefix(3);
        VERIFIER(reponse == Attendu(calendrier, ajouter, avecMotif, ligne));
    }
    VERIFIER(static_cast<std::size_t>(std::count(erreur.begin(), erreur.end(), '\n')) == refus);
    for (const std::string_view message : Lignes(erreur))
        VERIFIER(message.starts_with("jours-ouvrables-rapport : ligne "));
    VERIFIER(code == (refus > 0 ? 2 : 0));
    return 0;
}
