#include "cli/Lot.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cli/ArgumentsRapport.h"
#include "cli/CauseErreur.h"
#include "cli/ChampsLot.h"
#include "cli/ColonnesLot.h"
#include "cli/Encodage.h"
#include "cli/LectureCsv.h"
#include "cli/TamponSortie.h"
#include "core/Grammaire.h"
#include "core/Rapport.h"
#include "core/Utf8.h"

namespace ouvrables {

namespace {

constexpr std::size_t kTailleTampon = std::size_t{1} << 20;
// The longest record answered, its line end left out.
constexpr std::size_t kLongueurMax = 4096;
// Spreadsheets often start a UTF-8 export with a byte order mark.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool CommeUneValeur(std::string_view champ) {
    const char c = champ.empty() ? '\0' : champ.front();
    return (c >= '0' && c <= '9') || c == '+' || c == '-';
}

bool ADesGuillemetsASortir(std::string_view texte, char separateur) {
    return texte.find_first_of("\"\r\n") != std::string_view::npos ||
           texte.find(separateur) != std::string_view::npos;
}

// A field written as CSV has it: between double quotes, a quote doubled, when
// it holds the separator, a quote or a line break, so that the record keeps
// one column more than its input; `toujours` quotes it anyway.
std::string Colonne(std::string_view texte, char separateur, bool toujours = false) {
    if (!toujours && !ADesGuillemetsASortir(texte, separateur)) return std::string(texte);
    std::string colonne = "\"";
    for (const char c : texte) {
        if (c == '"') colonne += '"';
        colonne += c;
    }
    return colonne + '"';
}

// The answer of a record, or the reason it is refused.
struct Reponse {
    std::string texte;
    bool refus = false;
};

// A record over kLongueurMax bytes, copied to the output as it comes so that
// it is never held whole.
struct EnregistrementLong {
    ParcoursEnregistrement parcours;
    std::size_t longueur = 0;
};

class Lot {
  public:
    Lot(const jours_ouvrables::Regles& regles, const OptionsLot& options, const MotifDate* motif,
        const Ecoulement& sortie, const Ecoulement& erreur)
        : regles_(regles),
          options_(options),
          cp1252_(options.encodage == EncodageLot::Cp1252),
          motif_(MotifSortie(motif, cp1252_)),
          motifDelicat_(Delicat(motif_)),
          reponseMax_(options.ajouter ? motif_.LongueurMax() : kChiffresMax),
          places_(std::make_unique_for_overwrite<char[]>(2 * kLongueurMax)),
          sortie_(sortie, std::max(kTailleTampon, kLongueurMax + 3 + reponseMax_)),
          erreur_(erreur) {
        if (options.colonnes) {
            const auto& c = *options.colonnes;
            parNom_ = c[0].numero == 0 || c[1].numero == 0;
            if (!parNom_) indices_ = {c[0].numero - 1, c[1].numero - 1};
        }
    }

    int Executer(const Lecteur& entree);

  private:
    // True when the dates of `motif` hold a separator, a quote or a line
    // break, for which an answer is quoted: its literal text is that of any date.
    static bool Delicat(const MotifDate& motif) {
        return motif.Texte(EncodeDate(2012, 12, 14)).find_first_of(";,\t \"\r\n") !=
               std::string::npos;
    }
    static MotifDate MotifSortie(const MotifDate* motif, bool cp1252) {
        const MotifDate m = motif ? *motif : MotifDate::Iso();
        return cp1252 ? m.AvecLitteraux(Utf8VersCp1252) : m;
    }

    // A whole record, its line end `fin` apart.
    void Enregistrement(std::string_view texte, const ParcoursEnregistrement& lu,
                        std::string_view fin);
    // The last record, which has no line end: one in an open quote is refused.
    void Dernier(std::string_view texte, const ParcoursEnregistrement& lu);
    // The fast path: writes the answer at `p` and moves it on, or returns
    // false, having written nothing, for the slow path to decide.
    bool Repondre(const ChampsLot& champs, char*& p) const;
    Reponse ReponseLente(std::string_view texte, const ChampsLot& champs) const;
    bool FormeAttendue(const ChampsLot& champs) const;
    DateLue LireDateLot(std::string_view texte) const {
        return options_.motifEntree ? options_.motifEntree->Relire(texte) : LireDateHeure(texte);
    }
    std::string ExpliquerDateLot(std::string_view texte, RefusDate refus) const;
    std::string ChampsAttendus() const;

    bool EstEntete(const ChampsLot& champs) const;
    // Line 1 as a header: the columns named by --colonnes found in it, and
    // the answer's column named. False when a named column is missing: the
    // run stops before writing anything.
    bool Entete(std::string_view texte, std::string_view contenu, const ParcoursEnregistrement& lu,
                std::string_view fin);
    std::vector<std::string> NomsDeLEntete(std::string_view contenu,
                                           const ParcoursEnregistrement& lu) const;

    // Text of the input, in UTF-8 for messages.
    std::string EnUtf8(std::string_view texte) const {
        return cp1252_ ? Cp1252VersUtf8(texte) : std::string(texte);
    }
    // Text of the tool, in the output's encoding.
    std::string EnSortie(std::string_view texte) const {
        return cp1252_ ? Utf8VersCp1252(texte) : std::string(texte);
    }

    void AjouterLong(EnregistrementLong& longue, std::string_view morceau);
    void TerminerLong(const EnregistrementLong& longue, std::string_view fin);
    void Refuser(char separateur, const std::string& raison, std::string_view fin);
    void Signaler(const std::string& raison) const;
    int Echec(std::string_view quoi, int cause) const;

    const jours_ouvrables::Regles& regles_;
    const OptionsLot& options_;
    const bool cp1252_;
    const MotifDate motif_;    // of the dates written, in the output's encoding
    const bool motifDelicat_;  // may write a separator or a quote
    const std::size_t reponseMax_;
    const std::unique_ptr<char[]> places_;  // the values of two quoted fields
    TamponSortie sortie_;
    const Ecoulement& erreur_;
    std::array<std::size_t, 2> indices_{0, 1};  // of the chosen fields
    bool parNom_ = false;                       // indices_ come from the header
    bool arret_ = false;
    long long numero_ = 0;    // the first line of the record read, from 1
    long long suivante_ = 1;  // that of the next record
    char separateur_ = ';';   // of the last record that had one
    std::string_view finPrecedente_ = "\n";
    bool refus_ = false;
};

bool Lot::FormeAttendue(const ChampsLot& champs) const {
    if (options_.colonnes) return champs.nombre > std::max(indices_[0], indices_[1]);
    return champs.nombre == 2 || (champs.nombre == 3 && champs.dernierVide);
}

bool Lot::EstEntete(const ChampsLot& champs) const {
    if (options_.entete != EnteteLot::Devinee || parNom_) return options_.entete != EnteteLot::Non;
    if (champs.separateur == 0 || champs.premier.empty() || champs.second.empty()) return false;
    if (CommeUneValeur(champs.premier) || CommeUneValeur(champs.second)) return false;
    const bool premierValeur =
        options_.ajouter ? LireNombreDeJours(champs.premier).refus != RefusNombre::MalEcrit
                         : LireDateLot(champs.premier).refus != RefusDate::MalEcrite;
    return !premierValeur && LireDateLot(champs.second).refus == RefusDate::MalEcrite;
}

std::vector<std::string> Lot::NomsDeLEntete(std::string_view contenu,
                                            const ParcoursEnregistrement& lu) const {
    std::vector<std::string> noms;
    PourChaqueChamp(contenu, lu.PremierSeparateur(), lu.Guillemets(),
                    [&](std::size_t, std::string_view brut) {
                        bool cite = false;
                        noms.push_back(EnUtf8(ValeurChamp(brut, places_.get(), cite)));
                    });
    return noms;
}

bool Lot::Entete(std::string_view texte, std::string_view contenu, const ParcoursEnregistrement& lu,
                 std::string_view fin) {
    const std::vector<std::string> noms = NomsDeLEntete(contenu, lu);
    if (parNom_) {
        const auto trouvees = TrouverColonnes(*options_.colonnes, noms);
        if (const auto* raison = std::get_if<std::string>(&trouvees)) {
            Signaler("ligne 1 : " + *raison);
            arret_ = true;
            return false;
        }
        indices_ = std::get<std::array<std::size_t, 2>>(trouvees);
    }
    const ChampsLot champs = DecouperEnregistrement(contenu, lu, indices_,
                                                    {places_.get(), places_.get() + kLongueurMax});
    if (champs.separateur != 0) separateur_ = champs.separateur;
    // A name of its own, as pandas gives one to a second column of the same
    // name: "total.1" beside a column "total".
    const std::string base = options_.nomColonne.value_or(options_.ajouter ? "echeance" : "total");
    std::string nom = base;
    for (int k = 1;
         std::any_of(noms.begin(), noms.end(),
                     [&](const std::string& n) { return NomCompare(n) == NomCompare(nom); });
         ++k)
        nom = base + "." + std::to_string(k);
    sortie_.Ajouter(texte);
    sortie_.Ajouter(std::string_view{&separateur_, 1});
    sortie_.Ajouter(Colonne(EnSortie(nom), separateur_, champs.cite));
    sortie_.Ajouter(fin);
    return true;
}

void Lot::Enregistrement(std::string_view texte, const ParcoursEnregistrement& lu,
                         std::string_view fin) {
    finPrecedente_ = fin;
    if (texte.size() > kLongueurMax) {
        EnregistrementLong longue{lu, 0};
        AjouterLong(longue, texte);
        TerminerLong(longue, fin);
        return;
    }
    numero_ = suivante_;
    suivante_ += 1 + lu.SautsDeLigne();
    std::string_view contenu = texte;
    if (numero_ == 1 && !cp1252_ && contenu.starts_with(kBom)) contenu.remove_prefix(kBom.size());
    if (!lu.Guillemets() && SansBlancs(contenu).empty()) {  // blank: copied as it is
        if (numero_ == 1 && parNom_) {
            Signaler(
                "ligne 1 : ligne vide, alors que --colonnes nomme des colonnes de l'en-tête : "
                "l'en-tête doit être la première ligne");
            arret_ = true;
            return;
        }
        sortie_.Ajouter(texte);
        sortie_.Ajouter(fin);
        return;
    }
    const ChampsLot champs = DecouperEnregistrement(contenu, lu, indices_,
                                                    {places_.get(), places_.get() + kLongueurMax});
    if (numero_ == 1 && EstEntete(champs)) {
        Entete(texte, contenu, lu, fin);
        return;
    }
    if (champs.separateur != 0) separateur_ = champs.separateur;

    char* p = sortie_.Place(texte.size() + 1 + reponseMax_ + fin.size());
    char* const debut = p;
    p = std::copy(texte.begin(), texte.end(), p);
    *p++ = separateur_;
    if (Repondre(champs, p)) {
        sortie_.Avancer(std::copy(fin.begin(), fin.end(), p));
        return;
    }
    const Reponse reponse = ReponseLente(texte, champs);
    if (reponse.refus) {
        sortie_.Avancer(debut + texte.size());
        Refuser(separateur_, reponse.texte, fin);
        return;
    }
    // The record and its separator are still in place at `debut`.
    sortie_.Avancer(p);
    sortie_.Ajouter(Colonne(reponse.texte, separateur_));
    sortie_.Ajouter(fin);
}

void Lot::Dernier(std::string_view texte, const ParcoursEnregistrement& lu) {
    if (!lu.EntreGuillemets()) {
        Enregistrement(texte, lu, finPrecedente_);
        return;
    }
    EnregistrementLong longue{lu, 0};
    AjouterLong(longue, texte);
    TerminerLong(longue, finPrecedente_);
}

bool Lot::Repondre(const ChampsLot& champs, char*& p) const {
    if (!FormeAttendue(champs)) return false;
    const DateLue date = LireDateLot(champs.second);
    if (date.refus != RefusDate::Aucun) return false;
    if (!options_.ajouter) {
        const DateLue debut = LireDateLot(champs.premier);
        if (debut.refus != RefusDate::Aucun) return false;
        const auto total =
            regles_.Compter(VersDatePublique(debut.date), VersDatePublique(date.date));
        if (!total) return false;
        p = std::to_chars(p, p + kChiffresMax, *total).ptr;
        return true;
    }
    const DecalageLu n = LireNombreDeJours(champs.premier);
    if (n.refus != RefusNombre::Aucun) return false;
    const auto echeance = regles_.Ajouter(n.valeur, VersDatePublique(date.date));
    if (!echeance) return false;
    const std::size_t longueur = motif_.Ecrire(DepuisDatePublique(*echeance), p);
    // A separator or a quote in the date: quoted by the slow path.
    if (motifDelicat_ && ADesGuillemetsASortir({p, longueur}, separateur_)) return false;
    p += longueur;
    return true;
}

std::string Lot::ChampsAttendus() const {
    if (options_.colonnes)
        return options_.ajouter ? "attendu un nombre de jours N et une date dans les colonnes "
                                  "choisies par --colonnes"
                                : "attendu deux dates DEBUT et FIN dans les colonnes choisies par "
                                  "--colonnes";
    return options_.ajouter
               ? "attendu un nombre de jours N et une date AAAA-MM-JJ, séparés par « ; », "
                 "« , », une tabulation ou des espaces, par exemple 10;2024-04-30"
               : "attendu deux dates DEBUT et FIN, AAAA-MM-JJ, séparées par « ; », « , », "
                 "une tabulation ou des espaces, par exemple 2024-01-01;2024-12-31";
}

std::string Lot::ExpliquerDateLot(std::string_view texte, RefusDate refus) const {
    const std::string utf8 = EnUtf8(texte);
    if (options_.motifEntree && refus == RefusDate::MalEcrite)
        return "date mal écrite " + Cite(utf8) + " : attendu le motif de --format-entree " +
               Cite(options_.texteMotifEntree) + ", par exemple " +
               options_.motifEntree->Texte(EncodeDate(2012, 12, 14));
    return ExpliquerDate(utf8, refus);
}

Reponse Lot::ReponseLente(std::string_view texte, const ChampsLot& champs) const {
    const auto refus = [](std::string raison) { return Reponse{std::move(raison), true}; };
    if (!cp1252_ && !EstUtf8(texte))
        return refus("octets invalides en UTF-8 dans " + Cite(texte) +
                     " : les lignes doivent être écrites en UTF-8, ou en Windows-1252 avec "
                     "--encodage cp1252");
    const std::string cite = Cite(EnUtf8(texte));
    if (options_.colonnes) {
        for (std::size_t k = 0; k < 2; ++k) {
            const std::string colonne =
                "la colonne " + Decimal(static_cast<long long>(indices_[k] + 1));
            if (champs.nombre <= indices_[k])
                return refus("il manque " + colonne + " dans " + cite + ", qui a " +
                             Decimal(static_cast<long long>(champs.nombre)) + " champ" +
                             (champs.nombre > 1 ? "s" : "") + " : " + ChampsAttendus());
            if ((k == 0 ? champs.premier : champs.second).empty())
                return refus(colonne + " est vide dans " + cite + " : " + ChampsAttendus());
        }
    } else {
        if (champs.separateur == 0 || champs.premier.empty() || champs.second.empty())
            return refus("il manque un champ dans " + cite + " : " + ChampsAttendus());
        if (!FormeAttendue(champs))
            return refus("trop de champs dans " + cite + " : " + ChampsAttendus());
    }

    // The fields in order, as the one-at-a-time tool reads its arguments.
    const DateLue date = LireDateLot(champs.second);
    if (!options_.ajouter) {
        const DateLue debut = LireDateLot(champs.premier);
        if (debut.refus != RefusDate::Aucun)
            return refus(ExpliquerDateLot(champs.premier, debut.refus));
        if (date.refus != RefusDate::Aucun)
            return refus(ExpliquerDateLot(champs.second, date.refus));
        const auto total =
            regles_.Compter(VersDatePublique(debut.date), VersDatePublique(date.date));
        if (!total) return refus(total.Message());
        return {Decimal(*total), false};
    }
    const auto n = LireDecalage(EnUtf8(champs.premier));
    if (const auto* erreur = std::get_if<ErreurArguments>(&n)) return refus(erreur->message);
    if (date.refus != RefusDate::Aucun) return refus(ExpliquerDateLot(champs.second, date.refus));
    const auto echeance = regles_.Ajouter(std::get<std::int32_t>(n), VersDatePublique(date.date));
    if (!echeance) return refus(echeance.Message());
    return {motif_.Texte(DepuisDatePublique(*echeance)), false};
}

void Lot::Signaler(const std::string& raison) const {
    ouvrables::Signaler(erreur_, raison);
}

void Lot::Refuser(char separateur, const std::string& raison, std::string_view fin) {
    refus_ = true;
    sortie_.Ajouter(std::string_view{&separateur, 1});
    sortie_.Ajouter(Colonne(EnSortie("erreur: " + raison), separateur));
    sortie_.Ajouter(fin);
    // The message follows its record, wherever both outputs end up.
    sortie_.Vider();
    Signaler("ligne " + Decimal(numero_) + " : " + raison);
}

void Lot::AjouterLong(EnregistrementLong& longue, std::string_view morceau) {
    sortie_.Ajouter(morceau);
    longue.longueur += morceau.size();
}

void Lot::TerminerLong(const EnregistrementLong& longue, std::string_view fin) {
    const ParcoursEnregistrement& lu = longue.parcours;
    numero_ = suivante_;
    suivante_ += 1 + lu.SautsDeLigne();
    if (lu.PremierSeparateur() != 0) {
        separateur_ = lu.PremierSeparateur();
    } else if (lu.Espace()) {
        separateur_ = ' ';
    }
    if (lu.EntreGuillemets()) {
        // The quote closed after the record, so that the refusal is a column
        // of its own and the output reads as CSV again.
        sortie_.Ajouter("\"");
        Refuser(separateur_,
                "guillemet jamais fermé : un champ entre guillemets ouvert dans cet "
                "enregistrement court jusqu'à la fin de l'entrée ; un tel champ se ferme par un "
                "guillemet, et \"\" y écrit un guillemet",
                fin);
        return;
    }
    Refuser(separateur_,
            "ligne trop longue (" + Decimal(static_cast<long long>(longue.longueur)) +
                " octets) : " + Decimal(kLongueurMax) + " octets au plus par ligne",
            fin);
    // Without the header, the columns --colonnes names are nowhere.
    if (numero_ == 1 && parNom_) arret_ = true;
}

int Lot::Echec(std::string_view quoi, int cause) const {
    const std::string texte = CauseSysteme(cause);
    Signaler(std::string(quoi) + (texte.empty() ? "" : " : " + texte));
    return 1;
}

// Where the line end at `p` (a CR or LF) ends, and which it is; nothing when a
// CR is the last byte read, which may begin a CRLF.
struct FinLue {
    std::string_view texte;
    bool connue = true;
};

FinLue FinDeLigne(const char* p, const char* fin, bool finEntree) {
    if (*p == '\n') return {"\n"};
    if (p + 1 == fin) return {"\r", finEntree};
    return p[1] == '\n' ? FinLue{"\r\n"} : FinLue{"\r"};
}

int Lot::Executer(const Lecteur& entree) {
    // The input is read into one buffer, and each record answered where it lies.
    const auto tampon = std::make_unique_for_overwrite<char[]>(kTailleTampon);
    char* const b = tampon.get();
    std::size_t debut = 0;
    std::size_t fin = 0;
    bool finEntree = !entree;
    std::optional<EnregistrementLong> longue;
    const auto echecSortie = [this] {
        return Echec("écriture de la sortie impossible", sortie_.Cause());
    };
    for (;;) {
        if (arret_) return 2;
        if (sortie_.EnEchec()) return echecSortie();
        // A scan of its own, which the compiler keeps in registers, and back
        // into the long record's.
        ParcoursEnregistrement lu = longue ? longue->parcours : ParcoursEnregistrement{};
        const char* const bout = lu.Avancer(b + debut, b + fin);
        if (longue) longue->parcours = lu;
        if (bout != b + fin) {
            const FinLue finLue = FinDeLigne(bout, b + fin, finEntree);
            if (finLue.connue) {
                const std::string_view texte{b + debut, bout};
                if (longue) {
                    AjouterLong(*longue, texte);
                    finPrecedente_ = finLue.texte;
                    TerminerLong(*longue, finLue.texte);
                    longue.reset();
                } else {
                    Enregistrement(texte, lu, finLue.texte);
                }
                debut = static_cast<std::size_t>(bout - b) + finLue.texte.size();
                continue;
            }
        }
        if (finEntree) {
            if (longue) {
                AjouterLong(*longue, {b + debut, b + fin});
                TerminerLong(*longue, finPrecedente_);
            } else if (debut < fin) {
                Dernier({b + debut, b + fin}, lu);
            }
            break;
        }
        // What was scanned of a record too long to hold goes out as it comes;
        // the scan goes on from there.
        const auto lus = static_cast<std::size_t>(bout - (b + debut));
        if (!longue && lus > kLongueurMax) longue.emplace(EnregistrementLong{lu, 0});
        if (longue) {
            AjouterLong(*longue, {b + debut, bout});
            debut = static_cast<std::size_t>(bout - b);
            if (sortie_.EnEchec()) return echecSortie();
        }
        std::memmove(b, b + debut, fin - debut);
        fin -= debut;
        debut = 0;
        // The answers so far go out before a read that may wait, for a
        // terminal or a slow pipe.
        if (!sortie_.Vider()) return echecSortie();
        errno = 0;
        const std::ptrdiff_t n = entree(b + fin, kTailleTampon - fin);
        if (n < 0) return Echec("lecture de l'entrée impossible", errno);
        if (n == 0) {
            finEntree = true;
        } else {
            fin += static_cast<std::size_t>(n);
        }
    }
    if (!sortie_.Vider()) return echecSortie();
    return refus_ ? 2 : 0;
}

}  // namespace

int ExecuterLot(const jours_ouvrables::Regles& regles, const OptionsLot& options,
                const MotifDate* motif, const Lecteur& entree, const Ecoulement& sortie,
                const Ecoulement& erreur) {
    return Lot{regles, options, motif, sortie, erreur}.Executer(entree);
}

}  // namespace ouvrables
