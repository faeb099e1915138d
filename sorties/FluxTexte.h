// Text handed to an Ecoulement in pieces of about `seuil` bytes, as a
// streaming Rapport does, so that an output's memory stays that of one piece
// whatever the length of what it writes.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "core/Rapport.h"

namespace ouvrables {

class FluxTexte {
  public:
    explicit FluxTexte(Ecoulement sortie, std::size_t seuil = std::size_t{1} << 16)
        : sortie_(std::move(sortie)), seuil_(seuil) {
        tampon_.reserve(seuil_ + 4096);
    }

    // Appends its pieces in order: texts, integers in plain decimal, dates.
    // The text held is handed over once it reaches the threshold.
    template <class... Morceaux>
    void Ajouter(const Morceaux&... morceaux) {
        if (echec_) return;
        (Ecrire(morceaux), ...);
        if (tampon_.size() >= seuil_) Vider();
    }

    // Hands the text held over; false once any hand-over has failed, after
    // which nothing more is written.
    bool Vider() {
        if (!echec_ && !tampon_.empty()) echec_ = !sortie_(tampon_);
        tampon_.clear();
        return !echec_;
    }
    bool EnEchec() const { return echec_; }

  private:
    void Ecrire(std::string_view texte) { tampon_.append(texte); }
    // A char or a bool is no number, so it is refused.
    template <std::integral Entier>
    requires(!std::same_as<Entier, char> && !std::same_as<Entier, bool>) void Ecrire(Entier n) {
        char chiffres[kChiffresMax];
        tampon_.append(chiffres, EcrireDecimal(static_cast<long long>(n), chiffres));
    }
    void Ecrire(const DateEcrite& date) {
        const std::size_t taille = tampon_.size();
        tampon_.resize(taille + date.motif.LongueurMax());
        tampon_.resize(taille + date.motif.Ecrire(date.date, tampon_.data() + taille));
    }

    Ecoulement sortie_;
    std::size_t seuil_;
    std::string tampon_;
    bool echec_ = false;
};

}  // namespace ouvrables
