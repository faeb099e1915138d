// Date text from a pattern such as "dd/MM/yyyy".
//
// Tokens: "d" and "dd" (day), "M" and "MM" (month), "yyyy" (year, four digits);
// "yy" is read as "yyyy", so that 1912 and 2012 never print alike. Text between
// single quotes is literal ("''" stands for one quote), as in the user's locale
// patterns; every other character is literal. Letters are taken greedily:
// "ddd" is "dd" then "d".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Calendrier.h"

namespace ouvrables {

class MotifDate {
  public:
    // The pattern, or nothing when it is empty.
    static std::optional<MotifDate> Lire(std::string_view motif);
    static MotifDate ParDefaut();  // dd/MM/yyyy

    // The text of a date of years 1 to 9999.
    std::string Texte(Date date) const;
    // Writes that text at `sortie`, which has room for LongueurMax() bytes, and
    // returns its length.
    std::size_t Ecrire(Date date, char* sortie) const;
    std::size_t LongueurMax() const { return longueurMax_; }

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

}  // namespace ouvrables
