// Output through one large buffer, handed to its writer whenever it is full,
// so that a batch of lines costs one write per buffer and no allocation.
#pragma once

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string_view>

#include "cli/OutilRapport.h"

namespace ouvrables {

class TamponSortie {
  public:
    TamponSortie(const Ecoulement& ecrivain, std::size_t taille)
        : ecrivain_(ecrivain),
          debut_(std::make_unique_for_overwrite<char[]>(taille)),
          fin_(debut_.get()),
          limite_(debut_.get() + taille) {}

    std::size_t Taille() const { return static_cast<std::size_t>(limite_ - debut_.get()); }

    // Where to write `n` bytes (n <= Taille()), handing the text held over
    // first when they would not fit; the writing ends with Avancer.
    char* Place(std::size_t n) {
        if (static_cast<std::size_t>(limite_ - fin_) < n) Vider();
        return fin_;
    }
    void Avancer(char* fin) { fin_ = fin; }

    // Text of any length.
    void Ajouter(std::string_view texte) {
        while (!texte.empty()) {
            if (fin_ == limite_) Vider();
            const std::size_t n = std::min(texte.size(), static_cast<std::size_t>(limite_ - fin_));
            fin_ = std::copy_n(texte.data(), n, fin_);
            texte.remove_prefix(n);
        }
    }

    // Hands the text held over; false once a hand-over has failed, after which
    // the text is dropped.
    bool Vider() {
        if (!echec_ && fin_ != debut_.get()) {
            errno = 0;
            echec_ = !ecrivain_(std::string_view{debut_.get(), fin_});
            // A writer that fails leaves its reason in errno, as write(2) does.
            if (echec_) cause_ = errno;
        }
        fin_ = debut_.get();
        return !echec_;
    }
    bool EnEchec() const { return echec_; }
    int Cause() const { return cause_; }  // the errno of the failure, 0 when unknown

  private:
    const Ecoulement& ecrivain_;
    std::unique_ptr<char[]> debut_;
    char* fin_;
    char* limite_;
    bool echec_ = false;
    int cause_ = 0;
};

}  // namespace ouvrables
