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

#include "Calendrier.h"

namespace ouvrables {

class MotifDate {
  public:
    // The pattern, or nothing when it is empty.
    static std::optional<MotifDate> Lire(std::string_view motif);
    static MotifDate ParDefaut();  // dd/MM/yyyy

    // Appends the text of a date of years 1 to 9999 to `sortie`.
    void Ecrire(Date date, std::string& sortie) const;
    std::string Texte(Date date) const;

  private:
    enum class Jeton : char { Litteral, Jour, Jour2, Mois, Mois2, Annee4 };
    struct Element {
        Jeton jeton;
        std::string litteral;
    };

    explicit MotifDate(std::vector<Element> elements) : elements_(std::move(elements)) {}

    std::vector<Element> elements_;
};

}  // namespace ouvrables
