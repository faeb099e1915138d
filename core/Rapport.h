// The report: an ordered list of text lines (UTF-8) that can be cleared and
// appended to. The lines are kept in one buffer, each followed by '\n', so that
// a long report costs no allocation per line and can be shown in one piece.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Calendrier.h"
#include "MotifDate.h"

namespace ouvrables {

// A date to be written as text in a report line.
struct DateEcrite {
    const MotifDate& motif;
    Date date;
};

class Rapport {
  public:
    void Effacer();

    // Appends one line made of its pieces in order: texts, integers (written in
    // plain decimal) and dates.
    template <class... Morceaux>
    void Ajouter(const Morceaux&... morceaux) {
        (Ecrire(morceaux), ...);
        FinirLigne();
    }

    // Starts a paragraph at the next line: a group of lines that a text view
    // may hold as one block (the report makes one per year).
    void CommencerParagraphe() { debutsParagraphes_.push_back(NbLignes()); }

    std::size_t NbLignes() const { return fins_.size(); }
    std::string_view Ligne(std::size_t i) const;
    std::vector<std::string> Lignes() const;
    // All lines, each followed by '\n'.
    std::string_view TexteAvecFins() const { return texte_; }
    // All lines joined by '\n', with no final line feed.
    std::string_view Texte() const;
    // As Texte(), but the lines of a paragraph are joined by U+2028 LINE
    // SEPARATOR and only paragraphs by '\n'.
    std::string TexteEnParagraphes() const;

  private:
    void Ecrire(std::string_view texte) { texte_.append(texte); }
    void Ecrire(long long nombre);
    void Ecrire(const DateEcrite& date) { date.motif.Ecrire(date.date, texte_); }
    void FinirLigne();

    std::string texte_;
    std::vector<std::uint32_t> fins_;  // offset of each line's '\n'
    std::vector<std::size_t> debutsParagraphes_;
};

// Plain decimal text: no grouping, no leading zeros or blanks.
void EcrireDecimal(long long nombre, std::string& sortie);
std::string Decimal(long long nombre);

}  // namespace ouvrables
