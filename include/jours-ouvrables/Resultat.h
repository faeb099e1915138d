// A value, or the French message that says why there is none: what the
// library's functions return instead of throwing.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace jours_ouvrables {

template <class T>
class Resultat {
  public:
    Resultat(T valeur) : contenu_(std::in_place_index<0>, std::move(valeur)) {}
    static Resultat Erreur(std::string message) { return Resultat{Echec{std::move(message)}}; }

    bool Ok() const { return contenu_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // The value; only when Ok().
    const T& Valeur() const& { return std::get<0>(contenu_); }
    T&& Valeur() && { return std::get<0>(std::move(contenu_)); }
    const T& operator*() const& { return Valeur(); }
    const T* operator->() const { return &Valeur(); }

    // One line, in French, saying what is wrong and what is accepted; empty when Ok().
    const std::string& Message() const {
        static const std::string kAucun;
        return Ok() ? kAucun : std::get<1>(contenu_).message;
    }

  private:
    struct Echec {
        std::string message;
    };
    explicit Resultat(Echec echec) : contenu_(std::in_place_index<1>, std::move(echec)) {}

    std::variant<T, Echec> contenu_;
};

}  // namespace jours_ouvrables
