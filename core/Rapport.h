// The report: an ordered list of text lines (UTF-8) that can be cleared and
// appended to. The lines are kept in one buffer, each followed by '\n', so that
// a long report costs no allocation per line and can be shown in one piece.
// The buffer only grows: clearing keeps it for the next report.
//
// A report may instead stream: it then hands its text to an output whenever
// the buffer holds a given amount, and keeps neither the text nor the line
// offsets, so that its memory does not grow with the report.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Calendrier.h"
#include "core/MotifDate.h"

namespace ouvrables {

// A date to be written as text in a report line.
struct DateEcrite {
    const MotifDate& motif;
    Date date;
};

// Plain decimal text: no grouping, no leading zeros or blanks. Writes at most
// kChiffresMax bytes and returns how many it wrote.
inline constexpr std::size_t kChiffresMax = 20;
std::size_t EcrireDecimal(long long nombre, char* sortie);

// Takes text from a streaming report; false when it could not.
using Ecoulement = std::function<bool(std::string_view texte)>;

class Rapport {
  public:
    Rapport() = default;
    // A streaming report: hands its text to `sortie` in pieces of about `seuil` bytes.
    explicit Rapport(Ecoulement sortie, std::size_t seuil = std::size_t{1} << 16)
        : sortie_(std::move(sortie)), seuil_(seuil) {}

    void Effacer();

    // Hands the text held to the output of a streaming report (nothing to do
    // otherwise); false once any hand-over has failed, after which the report
    // writes nothing more.
    bool Vider();
    bool EnEchec() const { return echec_; }

    // Appends one line made of its pieces in order: texts, integers (written in
    // plain decimal) and dates.
    template <class... Morceaux>
    void Ajouter(const Morceaux&... morceaux) {
        (Ecrire(morceaux), ...);
        FinirLigne();
    }

    // Starts a paragraph at the next line: a group of lines that a text view
    // may hold as one block (the report makes one per year).
    void CommencerParagraphe() {
        if (!sortie_) debutsParagraphes_.push_back(NbLignes());
    }

    std::size_t NbLignes() const { return nbLignes_; }
    // The lines and texts below are those of a report that does not stream.
    std::string_view Ligne(std::size_t i) const;
    std::vector<std::string> Lignes() const;
    // All lines, each followed by '\n'.
    std::string_view TexteAvecFins() const { return {tampon_.data(), taille_}; }
    // All lines joined by '\n', with no final line feed.
    std::string_view Texte() const;
    // As Texte(), but the lines of a paragraph are joined by U+2028 LINE
    // SEPARATOR and only paragraphs by '\n'.
    std::string TexteEnParagraphes() const;

  private:
    // Room for `n` more bytes at the end of the text.
    char* Place(std::size_t n) {
        if (taille_ + n > tampon_.size()) Agrandir(taille_ + n);
        return tampon_.data() + taille_;
    }
    void Agrandir(std::size_t taille);
    void Ecrire(std::string_view texte) {
        if (!texte.empty()) std::memcpy(Place(texte.size()), texte.data(), texte.size());
        taille_ += texte.size();
    }
    // Integers in plain decimal; a char or a bool is no number, so it is refused.
    template <std::integral Entier>
    requires(!std::same_as<Entier, char> &&
             !std::same_as<Entier, bool>) void Ecrire(Entier nombre) {
        taille_ += EcrireDecimal(static_cast<long long>(nombre), Place(kChiffresMax));
    }
    void Ecrire(const DateEcrite& date) {
        taille_ += date.motif.Ecrire(date.date, Place(date.motif.LongueurMax()));
    }
    void FinirLigne() {
        if (!sortie_) fins_.push_back(static_cast<std::uint32_t>(taille_));
        *Place(1) = '\n';
        ++taille_;
        ++nbLignes_;
        if (sortie_ && taille_ >= seuil_) Vider();
    }

    std::string tampon_;  // the text is its first taille_ bytes
    std::size_t taille_ = 0;
    std::vector<std::uint32_t> fins_;  // offset of each line's '\n'
    std::vector<std::size_t> debutsParagraphes_;
    std::size_t nbLignes_ = 0;
    Ecoulement sortie_;  // set for a streaming report
    std::size_t seuil_ = 0;
    bool echec_ = false;
};

// Plain decimal text: no grouping, no leading zeros or blanks.
std::string Decimal(long long nombre);

}  // namespace ouvrables
