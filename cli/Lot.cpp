#include "cli/Lot.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <string>

#include "cli/ArgumentsRapport.h"
#include "cli/ChampsLot.h"
#include "cli/TamponSortie.h"
#include "cli/Utf8.h"
#include "core/Grammaire.h"
#include "core/Rapport.h"

namespace ouvrables {

namespace {

constexpr std::size_t kTailleTampon = std::size_t{1} << 20;
// The longest line answered, its line ending left out.
constexpr std::size_t kLongueurMax = 4096;
// Spreadsheets often start a CSV export with a byte order mark.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool CommeUneValeur(std::string_view champ) {
    const char c = champ.front();
    return (c >= '0' && c <= '9') || c == '+' || c == '-';
}

// A refusal in the answer column: between double quotes, as CSV has it, when
// it holds the separator, so that the line keeps one column more than its input.
std::string Colonne(std::string_view texte, char separateur) {
    if (texte.find(separateur) == std::string_view::npos &&
        texte.find('"') == std::string_view::npos)
        return std::string(texte);
    std::string colonne = "\"";
    for (const char c : texte) {
        if (c == '"') colonne += '"';
        colonne += c;
    }
    return colonne + '"';
}

// The answer of a line, or the reason it is refused.
struct Reponse {
    std::string texte;
    bool refus = false;
};

// A line over kLongueurMax bytes, copied to the output as it comes so that it
// is never held whole.
struct LigneLongue {
    std::size_t longueur = 0;
    char separateur = 0;  // its first ';', ',' or tab
    bool espace = false;
};

class Lot {
  public:
    Lot(const CalendrierOuvrable& calendrier, bool ajouter, const MotifDate* motif,
        const Ecoulement& sortie, const Ecoulement& erreur)
        : calendrier_(calendrier),
          ajouter_(ajouter),
          iso_(MotifDate::Iso()),
          motif_(motif ? motif : &iso_),
          reponseMax_(ajouter ? motif_->LongueurMax() : kChiffresMax),
          sortie_(sortie, std::max(kTailleTampon, kLongueurMax + 3 + reponseMax_)),
          erreur_(erreur) {}

    int Executer(const Lecteur& entree);

  private:
    // One line without its '\n'; `sautDeLigne` false for a last line that has none.
    void Ligne(std::string_view ligne, bool sautDeLigne);
    // The fast path: writes the answer at `p` and moves it on, or returns
    // false, having written nothing, for the slow path to decide.
    bool Repondre(const ChampsLot& champs, char*& p) const;
    Reponse ReponseLente(std::string_view ligne, const ChampsLot& champs) const;
    std::string DeuxChampsAttendus() const;

    void AjouterLongue(LigneLongue& longue, std::string_view morceau);
    // The last piece of a long line, with its line ending or none.
    void FinirLongue(LigneLongue& longue, std::string_view reste, bool sautDeLigne);
    void TerminerLongue(const LigneLongue& longue, std::string_view fin);

    // The line ending of the line read, and of a last line that has none:
    // that of the line before it.
    std::string_view FinDeLigne(std::string_view& ligne, bool sautDeLigne);
    void Refuser(char separateur, const std::string& raison, std::string_view fin);
    int EchecSortie() const;

    const CalendrierOuvrable& calendrier_;
    const bool ajouter_;
    const MotifDate iso_;
    const MotifDate* const motif_;  // of the dates written
    const std::size_t reponseMax_;
    TamponSortie sortie_;
    const Ecoulement& erreur_;
    long long numero_ = 0;   // of the line read, from 1
    char separateur_ = ';';  // of the last line that had one
    bool crlf_ = false;      // the line before ended with CRLF
    bool refus_ = false;
};

std::string_view Lot::FinDeLigne(std::string_view& ligne, bool sautDeLigne) {
    const bool cr = !ligne.empty() && ligne.back() == '\r';
    if (cr) ligne.remove_suffix(1);
    crlf_ = cr || (!sautDeLigne && crlf_);
    return crlf_ ? "\r\n" : "\n";
}

void Lot::Ligne(std::string_view ligne, bool sautDeLigne) {
    const std::string_view fin = FinDeLigne(ligne, sautDeLigne);
    if (ligne.size() > kLongueurMax) {
        LigneLongue longue;
        AjouterLongue(longue, ligne);
        TerminerLongue(longue, fin);
        return;
    }
    ++numero_;
    std::string_view texte = ligne;
    if (numero_ == 1 && texte.starts_with(kBom)) texte.remove_prefix(kBom.size());
    const ChampsLot champs = DecouperLigne(texte);
    if (champs.separateur == 0 && champs.premier.empty()) {  // blank: copied as it is
        sortie_.Ajouter(ligne);
        sortie_.Ajouter(fin);
        return;
    }
    if (champs.separateur != 0) separateur_ = champs.separateur;

    char* p = sortie_.Place(ligne.size() + 1 + reponseMax_ + fin.size());
    char* const debut = p;
    p = std::copy(ligne.begin(), ligne.end(), p);
    *p++ = separateur_;
    if (Repondre(champs, p)) {
        sortie_.Avancer(std::copy(fin.begin(), fin.end(), p));
        return;
    }
    const Reponse reponse = ReponseLente(ligne, champs);
    if (reponse.refus) {
        sortie_.Avancer(debut + ligne.size());
        Refuser(separateur_, reponse.texte, fin);
        return;
    }
    // The line and its separator are still in place at `debut`.
    sortie_.Avancer(p);
    sortie_.Ajouter(reponse.texte);
    sortie_.Ajouter(fin);
}

bool Lot::Repondre(const ChampsLot& champs, char*& p) const {
    if (champs.separateur == 0) return false;
    const DateLue date = LireDate(champs.second);
    if (date.refus != RefusDate::Aucun) return false;
    if (!ajouter_) {
        const DateLue debut = LireDate(champs.premier);
        if (debut.refus != RefusDate::Aucun) return false;
        p = std::to_chars(p, p + kChiffresMax, calendrier_.Compter(debut.date, date.date)).ptr;
        return true;
    }
    const DecalageLu n = LireNombreDeJours(champs.premier);
    if (n.refus != RefusNombre::Aucun) return false;
    const std::optional<Date> echeance = calendrier_.Ajouter(n.valeur, date.date);
    if (!echeance) return false;
    p += motif_->Ecrire(*echeance, p);
    return true;
}

std::string Lot::DeuxChampsAttendus() const {
    return ajouter_ ? "attendu un nombre de jours N et une date AAAA-MM-JJ, séparés par « ; », "
                      "« , », une tabulation ou des espaces, par exemple 10;2024-04-30"
                    : "attendu deux dates DEBUT et FIN, AAAA-MM-JJ, séparées par « ; », « , », "
                      "une tabulation ou des espaces, par exemple 2024-01-01;2024-12-31";
}

Reponse Lot::ReponseLente(std::string_view ligne, const ChampsLot& champs) const {
    const auto refus = [](std::string raison) { return Reponse{std::move(raison), true}; };
    if (!EstUtf8(ligne))
        return refus("octets invalides en UTF-8 dans " + Cite(ligne) +
                     " : les lignes doivent être écrites en UTF-8");
    const bool separe = champs.separateur != 0;
    if (numero_ == 1 && separe && !champs.premier.empty() && !champs.second.empty() &&
        !CommeUneValeur(champs.premier) && !CommeUneValeur(champs.second))
        return {ajouter_ ? "date" : "total", false};  // a header
    if (!separe || champs.premier.empty() || champs.second.empty())
        return refus("il manque un champ dans " + Cite(ligne) + " : " + DeuxChampsAttendus());
    const bool deSurplus = champs.separateur == ' '
                               ? champs.second.find_first_of(" \t") != std::string_view::npos
                               : champs.second.find(champs.separateur) != std::string_view::npos;
    if (deSurplus)
        return refus("trop de champs dans " + Cite(ligne) + " : " + DeuxChampsAttendus());

    // The fields in order, as the one-at-a-time tool reads its arguments.
    if (!ajouter_) {
        const auto debut = LireDateIso(champs.premier);
        if (const auto* erreur = std::get_if<ErreurArguments>(&debut))
            return refus(erreur->message);
        const auto fin = LireDateIso(champs.second);
        if (const auto* erreur = std::get_if<ErreurArguments>(&fin)) return refus(erreur->message);
        return {Decimal(calendrier_.Compter(std::get<Date>(debut), std::get<Date>(fin))), false};
    }
    const auto n = LireDecalage(champs.premier);
    if (const auto* erreur = std::get_if<ErreurArguments>(&n)) return refus(erreur->message);
    const auto date = LireDateIso(champs.second);
    if (const auto* erreur = std::get_if<ErreurArguments>(&date)) return refus(erreur->message);
    const auto echeance = calendrier_.Ajouter(std::get<std::int32_t>(n), std::get<Date>(date));
    if (!echeance)
        return refus(EcheanceHorsLimites(std::get<std::int32_t>(n), std::get<Date>(date)));
    return {motif_->Texte(*echeance), false};
}

void Lot::Refuser(char separateur, const std::string& raison, std::string_view fin) {
    refus_ = true;
    sortie_.Ajouter(std::string_view{&separateur, 1});
    sortie_.Ajouter(Colonne("erreur: " + raison, separateur));
    sortie_.Ajouter(fin);
    // The message follows its line, wherever both outputs end up.
    sortie_.Vider();
    Signaler(erreur_, "ligne " + Decimal(numero_) + " : " + raison);
}

void Lot::AjouterLongue(LigneLongue& longue, std::string_view morceau) {
    sortie_.Ajouter(morceau);
    longue.longueur += morceau.size();
    if (longue.separateur == 0) {
        const std::size_t i = morceau.find_first_of(";,\t");
        if (i != std::string_view::npos) longue.separateur = morceau[i];
    }
    longue.espace = longue.espace || morceau.find(' ') != std::string_view::npos;
}

void Lot::FinirLongue(LigneLongue& longue, std::string_view reste, bool sautDeLigne) {
    const std::string_view fin = FinDeLigne(reste, sautDeLigne);
    AjouterLongue(longue, reste);
    TerminerLongue(longue, fin);
}

void Lot::TerminerLongue(const LigneLongue& longue, std::string_view fin) {
    ++numero_;
    if (longue.separateur != 0) {
        separateur_ = longue.separateur;
    } else if (longue.espace) {
        separateur_ = ' ';
    }
    Refuser(separateur_,
            "ligne trop longue (" + Decimal(static_cast<long long>(longue.longueur)) +
                " octets) : " + Decimal(kLongueurMax) + " octets au plus par ligne",
            fin);
}

int Lot::EchecSortie() const {
    Signaler(erreur_, "écriture de la sortie impossible");
    return 1;
}

int Lot::Executer(const Lecteur& entree) {
    // The input is read into one buffer, and each line answered where it lies.
    const auto tampon = std::make_unique_for_overwrite<char[]>(kTailleTampon);
    char* const b = tampon.get();
    std::size_t debut = 0;
    std::size_t fin = 0;
    bool finEntree = !entree;
    std::optional<LigneLongue> longue;
    for (;;) {
        const auto* saut = static_cast<const char*>(std::memchr(b + debut, '\n', fin - debut));
        if (saut != nullptr) {
            const std::string_view ligne{b + debut, saut};
            if (longue) {
                FinirLongue(*longue, ligne, true);
                longue.reset();
            } else {
                Ligne(ligne, true);
            }
            debut = static_cast<std::size_t>(saut - b) + 1;
            if (sortie_.EnEchec()) return EchecSortie();
            continue;
        }
        if (finEntree) {
            if (longue) {
                FinirLongue(*longue, {b + debut, b + fin}, false);
            } else if (debut < fin) {
                Ligne({b + debut, b + fin}, false);
            }
            break;
        }
        if (!longue && fin - debut > kLongueurMax + 1) longue.emplace();
        if (longue) {
            // Copied out as it comes; a final CR may begin the line ending.
            const std::size_t garde = fin > debut && b[fin - 1] == '\r' ? 1 : 0;
            AjouterLongue(*longue, {b + debut, b + fin - garde});
            debut = fin - garde;
            if (sortie_.EnEchec()) return EchecSortie();
        }
        std::memmove(b, b + debut, fin - debut);
        fin -= debut;
        debut = 0;
        // The answers so far go out before a read that may wait, for a
        // terminal or a slow pipe.
        if (!sortie_.Vider()) return EchecSortie();
        const std::ptrdiff_t lus = entree(b + fin, kTailleTampon - fin);
        if (lus < 0) {
            Signaler(erreur_, "lecture de l'entrée impossible");
            return 1;
        }
        if (lus == 0) {
            finEntree = true;
        } else {
            fin += static_cast<std::size_t>(lus);
        }
    }
    if (!sortie_.Vider()) return EchecSortie();
    return refus_ ? 2 : 0;
}

}  // namespace

int ExecuterLot(const CalendrierOuvrable& calendrier, bool ajouter, const MotifDate* motif,
                const Lecteur& entree, const Ecoulement& sortie, const Ecoulement& erreur) {
    return Lot{calendrier, ajouter, motif, sortie, erreur}.Executer(entree);
}

}  // namespace ouvrables
