// Batch mode (--lot): a first byte choosing the options (bit 0 --ajouter,
// bit 1 --format with a separator in it, bit 2 jours ouvrés under the legal
// holidays, bit 3 --colonnes 2,1, bit 4 --encodage cp1252, bit 5
// --format-entree dd/MM/yyyy, bits 6 and 7 --entete and --sans-entete), a
// second the size of the reads (0: all at once), then the input.
//
// Properties: every input record (RFC 4180, found here by a reader of its
// own) gives exactly one output record, which starts with it byte for byte
// and ends with its line end; a refused record gives one message on stderr
// and the run goes on to the end; an answered record of two ISO dates (or N
// and a date) holds what the one-at-a-time tool answers for them.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ArgumentsRapport.h"
#include "cli/Lot.h"
#include "core/CalendrierOuvrable.h"
#include "core/Rapport.h"
#include "fuzzing/Verifier.h"

namespace {

using namespace ouvrables;

struct Enregistrement {
    std::string_view texte;  // without its line end
    std::string_view fin;    // "\n", "\r\n", "\r", or "" for the last one
};

// Records as the batch reads them: a quote opens a quoted part at the start,
// after ; , tab or space, or right after a closing quote; a record ends at
// LF, CR or CRLF outside quotes.
std::vector<Enregistrement> Enregistrements(std::string_view texte) {
    std::vector<Enregistrement> liste;
    std::size_t debut = 0;
    bool dedans = false;
    char precedent = '\n';  // the record's start
    bool vientDeFermer = false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (dedans) {
            if (c == '"') dedans = false, vientDeFermer = true;
            continue;
        }
        if (c == '"') {
            dedans = vientDeFermer ||
                     std::string_view{"\n;,\t "}.find(precedent) != std::string_view::npos;
            vientDeFermer = false;
            precedent = 'x';
            continue;
        }
        vientDeFermer = false;
        if (c == '\n' || c == '\r') {
            const std::size_t longueur =
                c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n' ? 2 : 1;
            liste.push_back({texte.substr(debut, i - debut), texte.substr(i, longueur)});
            i += longueur - 1;
            debut = i + 1;
            precedent = '\n';
            continue;
        }
        precedent = c;
    }
    if (debut < texte.size()) liste.push_back({texte.substr(debut), {}});
    return liste;
}

bool EstDateIso(std::string_view texte) {
    return texte.size() == 10 && std::holds_alternative<Date>(LireDateIso(texte));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille < 2) return 0;
    const unsigned bits = donnees[0];
    const std::size_t morceau = donnees[1] == 0 ? taille : donnees[1];
    const std::string_view entree{reinterpret_cast<const char*>(donnees) + 2, taille - 2};

    OptionsLot options;
    options.ajouter = (bits & 1U) != 0;
    if ((bits & 8U) != 0) options.colonnes = std::array<ColonneLot, 2>{{{2, {}}, {1, {}}}};
    if ((bits & 16U) != 0) options.encodage = EncodageLot::Cp1252;
    if ((bits & 32U) != 0) {
        options.motifEntree = *MotifDate::Lire("dd/MM/yyyy");
        options.texteMotifEntree = "dd/MM/yyyy";
    }
    options.entete = (bits & 64U) != 0    ? EnteteLot::Oui
                     : (bits & 128U) != 0 ? EnteteLot::Non
                                          : EnteteLot::Devinee;

    // Built once: a calendar costs far more than a run.
    // The batch counts through the library; the core's own calendar checks it.
    static const CalendrierOuvrable ouvrables{};
    static const CalendrierOuvrable ouvresLegaux{[] {
        Regles regles;
        regles.semaine = Semaine::LundiVendredi;
        regles.feries = EnsembleFeries::Legaux;
        return regles;
    }()};
    static const jours_ouvrables::Regles publiquesOuvrables =
        ReglesPubliques(ouvrables.LesRegles());
    static const jours_ouvrables::Regles publiquesOuvresLegaux =
        ReglesPubliques(ouvresLegaux.LesRegles());
    static const MotifDate motif = *MotifDate::Lire("d;M,yyyy");
    const bool legaux = (bits & 4U) != 0;
    const CalendrierOuvrable& calendrier = legaux ? ouvresLegaux : ouvrables;
    const jours_ouvrables::Regles& regles = legaux ? publiquesOuvresLegaux : publiquesOuvrables;
    const MotifDate* const avecMotif = (bits & 2U) != 0 ? &motif : nullptr;

    std::string sortie, erreur;
    std::size_t lu = 0;
    const int code = ExecuterLot(
        regles, options, avecMotif,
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

    const std::vector<Enregistrement> lus = Enregistrements(entree);
    const std::vector<Enregistrement> ecrits = Enregistrements(sortie);
    VERIFIER(ecrits.size() == lus.size());
    std::size_t refus = 0;
    std::string_view finPrecedente = "\n";
    for (std::size_t i = 0; i < lus.size(); ++i) {
        const Enregistrement& l = lus[i];
        const Enregistrement& e = ecrits[i];
        VERIFIER(e.texte.starts_with(l.texte));
        // Each record keeps its line end; the last, if it has none, takes
        // that of the record before.
        if (!l.fin.empty()) finPrecedente = l.fin;
        VERIFIER(e.fin == finPrecedente);
        std::string_view reponse = e.texte.substr(l.texte.size());
        if (reponse.empty()) continue;  // a blank line
        // The separator, after the quote the tool closes at the end of an
        // input that ends inside one.
        reponse.remove_prefix(l.fin.empty() && reponse.starts_with('"') ? 2 : 1);
        if (reponse.starts_with("erreur: ") || reponse.starts_with("\"erreur: ")) {
            ++refus;
            continue;
        }
        if (i == 0 && options.entete != EnteteLot::Non) continue;  // maybe a header
        // Plain records of the default form: the answer of the one-at-a-time tool.
        const std::size_t separateur = l.texte.find(';');
        if (options.colonnes || options.motifEntree || separateur == std::string_view::npos)
            continue;
        const std::string_view premier = l.texte.substr(0, separateur);
        const std::string_view second = l.texte.substr(separateur + 1);
        if (!EstDateIso(second)) continue;
        if (!options.ajouter && EstDateIso(premier)) {
            VERIFIER(reponse == Decimal(calendrier.Compter(std::get<Date>(LireDateIso(premier)),
                                                           std::get<Date>(LireDateIso(second)))));
        } else if (options.ajouter && !avecMotif) {
            const auto n = LireDecalage(premier);
            if (!std::holds_alternative<std::int32_t>(n)) continue;
            const auto echeance =
                calendrier.Ajouter(std::get<std::int32_t>(n), std::get<Date>(LireDateIso(second)));
            VERIFIER(echeance && reponse == EcrireDateIso(*echeance));
        }
    }
    VERIFIER(static_cast<std::size_t>(std::count(erreur.begin(), erreur.end(), '\n')) == refus);
    for (std::size_t debut = 0; debut < erreur.size();) {
        VERIFIER(erreur.compare(debut, 32, "jours-ouvrables-rapport : ligne ") == 0);
        debut = erreur.find('\n', debut) + 1;
    }
    VERIFIER(code == (refus > 0 ? 2 : 0));
    return 0;
}
