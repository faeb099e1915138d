// RFC 4180 records, found in the input where they lie, without allocating.
//
// A field may be written between double quotes, "" standing for one quote,
// with separators and line breaks inside. A quote opens a quoted part at the
// start of the record, after one of ; , tab or space, or right after the quote
// that closed a quoted part (the "" of the escape); anywhere else it is a
// character of the field, as spreadsheets read a stray quote. A record ends at
// an LF, a CR or a CRLF outside quotes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ouvrables {

namespace detail {

enum ClasseOctet : std::uint8_t { kAutre, kGuillemet, kSeparateur, kEspace, kFinDeLigne };

inline constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    classes['"'] = kGuillemet;
    classes[';'] = classes[','] = classes['\t'] = kSeparateur;
    classes[' '] = kEspace;
    classes['\n'] = classes['\r'] = kFinDeLigne;
    return classes;
}();

inline constexpr bool EstDelimiteur(char c) {
    return c == ';' || c == ',' || c == '\t' || c == ' ';
}

}  // namespace detail

// The scan of one record, which may come in several pieces: where it ends,
// and what it holds.
class ParcoursEnregistrement {
  public:
    // Goes over the record's bytes from `p`: where it ends (its CR or LF
    // outside quotes, left unread), or `fin` when it goes on past it.
    const char* Avancer(const char* p, const char* fin) {
        using namespace detail;
        while (p < fin) {
            if (dedans_) {
                const char* q = p;
                while (q < fin && *q != '"' && *q != '\n' && *q != '\r') ++q;
                if (q != p) cr_ = false;
                p = q;
                if (p == fin) break;
                const char c = *p++;
                if (c == '"') {
                    dedans_ = cr_ = false;
                    ferme_ = true;
                } else {
                    sauts_ += c == '\r' || !cr_;  // CRLF is one line break
                    cr_ = c == '\r';
                }
                continue;
            }
            const char c = *p;
            switch (kClasses[static_cast<unsigned char>(c)]) {
                case kAutre:
                    ++p;
                    while (p < fin && kClasses[static_cast<unsigned char>(*p)] == kAutre) ++p;
                    ouvrable_ = ferme_ = false;
                    break;
                case kGuillemet:
                    if (ouvrable_ || ferme_) dedans_ = guillemets_ = true;
                    ouvrable_ = ferme_ = false;
                    ++p;
                    break;
                case kSeparateur:
                    if (separateur_ == 0) separateur_ = c;
                    ouvrable_ = true;
                    ferme_ = false;
                    ++p;
                    break;
                case kEspace:
                    espace_ = ouvrable_ = true;
                    ferme_ = false;
                    ++p;
                    break;
                default:
                    return p;
            }
        }
        return fin;
    }

    bool EntreGuillemets() const { return dedans_; }
    bool Guillemets() const { return guillemets_; }  // some part is quoted
    // The first ';', ',' or tab outside quotes; 0 for none.
    char PremierSeparateur() const { return separateur_; }
    bool Espace() const { return espace_; }                // a space outside quotes
    std::uint32_t SautsDeLigne() const { return sauts_; }  // inside quotes

  private:
    std::uint32_t sauts_ = 0;
    char separateur_ = 0;
    bool dedans_ = false;
    bool ouvrable_ = true;  // the next quote opens a quoted part
    bool ferme_ = false;    // the last byte closed one
    bool cr_ = false;       // inside quotes, the last byte was a CR
    bool guillemets_ = false;
    bool espace_ = false;
};

inline constexpr bool EstBlanc(char c) {
    return c == ' ' || c == '\t';
}

inline constexpr std::string_view SansBlancs(std::string_view texte) {
    while (!texte.empty() && EstBlanc(texte.front())) texte.remove_prefix(1);
    while (!texte.empty() && EstBlanc(texte.back())) texte.remove_suffix(1);
    return texte;
}

// The fields of a whole record, each as written, quotes and blanks kept:
// calls champ(index, texte) for each in order. `separateur` is the record's
// first ';', ',' or tab outside quotes; 0 splits the record, its blanks at
// either end left out, at runs of spaces outside quotes, so that a header
// such as "date de début;date de fin" keeps its ';'. Returns the separator
// used: 0 for a record of one field.
template <class Fonction>
inline char PourChaqueChamp(std::string_view texte, char separateur, bool guillemets,
                            Fonction&& champ) {
    std::size_t n = 0;
    if (separateur != 0 && !guillemets) {
        // Fields are short: a plain loop beats a call to memchr per field.
        std::size_t debut = 0;
        for (std::size_t i = 0; i < texte.size(); ++i) {
            if (texte[i] != separateur) continue;
            champ(n++, texte.substr(debut, i - debut));
            debut = i + 1;
        }
        champ(n, texte.substr(debut));
        return separateur;
    }
    const bool espaces = separateur == 0;
    if (espaces) texte = SansBlancs(texte);
    const char coupe = espaces ? ' ' : separateur;
    std::size_t debut = 0;
    bool dedans = false, ouvrable = true, ferme = false, coupee = false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (dedans) {
            if (c == '"') dedans = false, ferme = true;
            continue;
        }
        if (c == '"') {
            dedans = ouvrable || ferme;
            ouvrable = ferme = false;
            continue;
        }
        ferme = false;
        ouvrable = detail::EstDelimiteur(c);
        if (c != coupe) continue;
        champ(n++, texte.substr(debut, i - debut));
        coupee = true;
        if (espaces)
            while (i + 1 < texte.size() && texte[i + 1] == ' ') ++i;
        debut = i + 1;
    }
    champ(n, texte.substr(debut));
    return coupee ? coupe : 0;
}

// The value of a field as written: the blanks around it left out and, when
// it is quoted, its quotes taken off, into `place` (room for as many bytes as
// the field). `cite` tells whether it was quoted; `guillemets` false, for a
// record without quoted parts, spares the search for them.
inline std::string_view ValeurChamp(std::string_view brut, char* place, bool& cite,
                                    bool guillemets = true) {
    brut = SansBlancs(brut);
    cite = !brut.empty() && brut.front() == '"';
    if (!guillemets || brut.find('"') == std::string_view::npos) return brut;
    char* p = place;
    bool dedans = false, ouvrable = true, ferme = false;
    for (const char c : brut) {
        if (dedans) {
            if (c == '"') {
                dedans = false, ferme = true;
            } else {
                *p++ = c;
            }
            continue;
        }
        if (c == '"') {
            if (ouvrable || ferme) {
                if (ferme) *p++ = '"';  // ""
                dedans = true;
            } else {
                *p++ = c;
            }
            ouvrable = ferme = false;
            continue;
        }
        ferme = false;
        ouvrable = detail::EstDelimiteur(c);
        *p++ = c;
    }
    return {place, static_cast<std::size_t>(p - place)};
}

}  // namespace ouvrables
