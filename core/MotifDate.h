// Date text from a pattern such as "dd/MM/yyyy".
//
// Tokens: "d" and "dd" (day), "M" and "MM" (month), "yyyy" (year, four digits);
// "yy" is read as "yyyy", so that 1912 and 2012 never print alike. Text between
// single quotes is literal ("''" stands for one quote), as in the user's locale
// patterns; every other character is literal. Letters are taken greedily:
// "ddd" is "dd" then "d". A pattern must write some part of the date: one
// that writes none would give every date the same text.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Calendrier.h"
#include "core/Grammaire.h"

namespace ouvrables {

enum class RefusMotif : std::uint8_t {
    Aucun,
    Vide,
    SansDate,  // no token d, M or yy outside quotes: only literal text
};

struct MotifLu;

class MotifDate {
  public:
    // The pattern, or why it is refused. Linear in the pattern's length.
    static MotifLu Lire(std::string_view motif);
    static MotifDate ParDefaut();  // dd/MM/yyyy
    static MotifDate Iso();        // yyyy-MM-dd

    // The text of a date of years 1 to 9999.
    std::string Texte(Date date) const;
    // Writes that text at `sortie`, which has room for LongueurMax() bytes, and
    // returns its length.
    std::size_t Ecrire(Date date, char* sortie) const;
    std::size_t LongueurMax() const { return longueurMax_; }

    // Reading back: true when the pattern writes the day, the month and the
    // year, each once, so that its text gives back the date.
    bool LitUneDate() const;
    // The date of a text written in this pattern (a one-letter token takes one
    // or two digits, a two-letter one two, a year four), which may go on with
    // a time of day after a ' ' or 'T' as LireDateHeure takes it. For a
    // pattern that LitUneDate. No allocation.
    DateLue Relire(std::string_view texte) const;

    // The same pattern, its literal text passed through `conversion` (into
    // the encoding of an output).
    MotifDate AvecLitteraux(const std::function<std::string(std::string_view)>& conversion) const;

  private:
    enum class Jeton : char { Litteral, Jour, Jour2, Mois, Mois2, Annee4 };
    struct Element {
        Jeton jeton;
        std::string litteral;
    };

    explicit MotifDate(std::vector<Element> elements);

    std::vector<Element> elements_;
    std::size_t longueurMax_ = 0;
};

// What MotifDate::Lire answers: the pattern, or the kind of its refusal.
struct MotifLu {
    std::optional<MotifDate> motif;
    RefusMotif refus = RefusMotif::Aucun;

    bool has_value() const { return motif.has_value(); }
    explicit operator bool() const { return has_value(); }
    const MotifDate& operator*() const& { return *motif; }
    MotifDate&& operator*() && { return *std::move(motif); }
    const MotifDate* operator->() const { return &*motif; }
};

}  // namespace ouvrables
