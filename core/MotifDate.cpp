#include "MotifDate.h"

namespace ouvrables {

namespace {

void EcrireNombre(unsigned valeur, int chiffresMin, std::string& sortie) {
    char chiffres[4];
    int n = 0;
    do {
        chiffres[n++] = static_cast<char>('0' + valeur % 10);
        valeur /= 10;
    } while (valeur != 0 && n < 4);
    while (n < chiffresMin) chiffres[n++] = '0';
    while (n > 0) sortie.push_back(chiffres[--n]);
}

std::size_t LongueurSerie(std::string_view texte, std::size_t debut) {
    std::size_t fin = debut;
    while (fin < texte.size() && texte[fin] == texte[debut]) ++fin;
    return fin - debut;
}

}  // namespace

std::optional<MotifDate> MotifDate::Lire(std::string_view motif) {
    if (motif.empty()) return std::nullopt;
    std::vector<Element> elements;
    const auto litteral = [&elements](std::string_view texte) {
        if (elements.empty() || elements.back().jeton != Jeton::Litteral)
            elements.push_back({Jeton::Litteral, {}});
        elements.back().litteral.append(texte);
    };
    std::size_t i = 0;
    while (i < motif.size()) {
        const char c = motif[i];
        const std::size_t serie = LongueurSerie(motif, i);
        if (c == 'd' || c == 'M') {
            const bool deux = serie >= 2;
            const bool jour = c == 'd';
            elements.push_back(
                {jour ? (deux ? Jeton::Jour2 : Jeton::Jour) : (deux ? Jeton::Mois2 : Jeton::Mois),
                 {}});
            i += deux ? 2 : 1;
        } else if (c == 'y' && serie >= 2) {
            elements.push_back({Jeton::Annee4, {}});
            i += serie >= 4 ? 4 : 2;
        } else if (c == '\'') {
            if (serie >= 2) {  // '' is one literal quote
                litteral("'");
                i += 2;
                continue;
            }
            const std::size_t fin = motif.find('\'', i + 1);
            // An unterminated quote runs to the end of the pattern.
            const std::size_t stop = fin == std::string_view::npos ? motif.size() : fin;
            litteral(motif.substr(i + 1, stop - i - 1));
            i = stop == motif.size() ? stop : stop + 1;
        } else {
            litteral(motif.substr(i, 1));
            ++i;
        }
    }
    return MotifDate{std::move(elements)};
}

MotifDate MotifDate::ParDefaut() {
    return *Lire("dd/MM/yyyy");
}

void MotifDate::Ecrire(Date date, std::string& sortie) const {
    const std::chrono::year_month_day ymd{date};
    const auto jour = static_cast<unsigned>(ymd.day());
    const auto mois = static_cast<unsigned>(ymd.month());
    const auto annee = static_cast<unsigned>(static_cast<int>(ymd.year()));
    for (const Element& e : elements_) {
        switch (e.jeton) {
            case Jeton::Litteral:
                sortie.append(e.litteral);
                break;
            case Jeton::Jour:
                EcrireNombre(jour, 1, sortie);
                break;
            case Jeton::Jour2:
                EcrireNombre(jour, 2, sortie);
                break;
            case Jeton::Mois:
                EcrireNombre(mois, 1, sortie);
                break;
            case Jeton::Mois2:
                EcrireNombre(mois, 2, sortie);
                break;
            case Jeton::Annee4:
                EcrireNombre(annee, 4, sortie);
                break;
        }
    }
}

std::string MotifDate::Texte(Date date) const {
    std::string texte;
    Ecrire(date, texte);
    return texte;
}

}  // namespace ouvrables
