/*
 * Keeps report lines end to end in tampon_, whose first taille_ bytes are the text. Without an
 * output, fins_ records where each line ends and the readers cut lines out with it. With one,
 * Vider hands the text over and filling restarts at the front of the buffer.
 */
#include "core/Rapport.h"

#include <algorithm>
#include <charconv>

namespace ouvrables {

// The longest value, -9223372036854775808, takes exactly 20 characters, so to_chars always has
// room.
std::size_t EcrireDecimal(long long nombre, char* sortie) {
    return static_cast<std::size_t>(std::to_chars(sortie, sortie + kChiffresMax, nombre).ptr -
                                    sortie);
}

std::string Decimal(long long nombre) {
    char texte[kChiffresMax];
    return {texte, EcrireDecimal(nombre, texte)};
}

void Rapport::Effacer() {
    taille_ = 0;
    nbLignes_ = 0;
    fins_.clear();
    debutsParagraphes_.clear();
}

bool Rapport::Vider() {
    if (sortie_ && taille_ > 0) {
        // After a failure the output is not called again, yet the text is still dropped so that
        // the buffer stops growing.
        if (!echec_) echec_ = !sortie_({tampon_.data(), taille_});
        taille_ = 0;
    }
    return !echec_;
}

void Rapport::Agrandir(std::size_t taille) {
    tampon_.resize(std::max({taille, 2 * tampon_.size(), std::size_t{4096}}));
}

std::string_view Rapport::Ligne(std::size_t i) const {
    const std::size_t debut = i == 0 ? 0 : fins_[i - 1] + 1;
    return TexteAvecFins().substr(debut, fins_[i] - debut);
}

std::vector<std::string> Rapport::Lignes() const {
    std::vector<std::string> lignes;
    lignes.reserve(fins_.size());
    for (std::size_t i = 0; i < fins_.size(); ++i) lignes.emplace_back(Ligne(i));
    return lignes;
}

std::string_view Rapport::Texte() const {
    std::string_view texte = TexteAvecFins();
    if (!texte.empty()) texte.remove_suffix(1);
    return texte;
}

std::string Rapport::TexteEnParagraphes() const {
    constexpr std::string_view kSeparateurLignes = "\xE2\x80\xA8";  // U+2028
    std::string resultat;
    // U+2028 takes three bytes where '\n' takes one, hence two more per line.
    resultat.reserve(taille_ + 2 * fins_.size());
    auto paragraphe = debutsParagraphes_.begin();
    for (std::size_t i = 0; i < fins_.size(); ++i) {
        if (i > 0) {
            while (paragraphe != debutsParagraphes_.end() && *paragraphe < i) ++paragraphe;
            const bool nouveau = paragraphe != debutsParagraphes_.end() && *paragraphe == i;
            resultat.append(nouveau ? std::string_view{"\n"} : kSeparateurLignes);
        }
        resultat.append(Ligne(i));
    }
    return resultat;
}

}  // namespace ouvrables
