/*
 * Turns a date pattern into a list of tokens and literals, then follows that list both to write
 * dates and to read them back. Lire builds the list, and the constructor derives from it the room
 * that Ecrire may need, which Texte uses to size its string. Relire walks the same elements over a
 * text and hands the numbers to the checks of the grammar. It needs a day, a month and a year,
 * which LitUneDate tells of a pattern.
 */
#include "core/MotifDate.h"

#include <algorithm>

namespace ouvrables {

namespace {

// Day and month: one or two digits; year: always four (years 1 to 9999).
char* EcrireJourOuMois(unsigned valeur, bool deuxChiffres, char* sortie) {
    // Writes no terminator and returns the place after the last digit, where the next element
    // starts. The value must stay below 100: 5 gives "5", or "05" with two digits asked.
    if (deuxChiffres || valeur >= 10) *sortie++ = static_cast<char>('0' + valeur / 10);
    *sortie++ = static_cast<char>('0' + valeur % 10);
    return sortie;
}

char* EcrireAnnee(unsigned annee, char* sortie) {
    sortie[0] = static_cast<char>('0' + annee / 1000);
    sortie[1] = static_cast<char>('0' + annee / 100 % 10);
    sortie[2] = static_cast<char>('0' + annee / 10 % 10);
    sortie[3] = static_cast<char>('0' + annee % 10);
    return sortie + 4;
}

// The length of the run of one character at `debut`, counted up to `plafond`
// only: no token is longer than four letters, and counting a whole run at
// each of its characters would make reading a long run quadratic.
std::size_t LongueurSerie(std::string_view texte, std::size_t debut, std::size_t plafond) {
    std::size_t fin = debut;
    const std::size_t limite = std::min(texte.size(), debut + plafond);
    while (fin < limite && texte[fin] == texte[debut]) ++fin;
    return fin - debut;
}

}  // namespace

// Adds up an upper bound, not the exact length: each token counts for 4, the width of a year,
// though a day or month takes 2 at most. "dd/MM/yyyy" gives 4 + 1 + 4 + 1 + 4 = 14 for a text of
// 10. The loop reads elements_ because the parameter has been moved from.
MotifDate::MotifDate(std::vector<Element> elements) : elements_(std::move(elements)) {
    for (const Element& e : elements_)
        longueurMax_ += e.jeton == Jeton::Litteral ? e.litteral.size() : 4;
}

MotifLu MotifDate::Lire(std::string_view motif) {
    if (motif.empty()) return {std::nullopt, RefusMotif::Vide};
    std::vector<Element> elements;
    // Neighbouring literal pieces join into one element. The bytes of an accented character in
    // UTF-8 arrive one by one, and this keeps them together for the conversion in AvecLitteraux.
    const auto litteral = [&elements](std::string_view texte) {
        if (elements.empty() || elements.back().jeton != Jeton::Litteral)
            elements.push_back({Jeton::Litteral, {}});
        elements.back().litteral.append(texte);
    };
    std::size_t i = 0;
    while (i < motif.size()) {
        const char c = motif[i];
        const std::size_t serie = LongueurSerie(motif, i, 4);
        // A token takes two letters at most and the rest of the run is read anew: "ddd" is Jour2
        // then Jour, so the 5th is written "055".
        if (c == 'd' || c == 'M') {
            const bool deux = serie >= 2;
            const bool jour = c == 'd';
            elements.push_back(
                {jour ? (deux ? Jeton::Jour2 : Jeton::Jour) : (deux ? Jeton::Mois2 : Jeton::Mois),
                 {}});
            i += deux ? 2 : 1;
        } else if (c == 'y' && serie >= 2) {
            // Two letters also mean a year of four digits. "yyy" takes two and leaves a lone 'y',
            // which is a literal: 2024 is written "2024y".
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
    const bool date = std::any_of(elements.begin(), elements.end(),
                                  [](const Element& e) { return e.jeton != Jeton::Litteral; });
    if (!date) return {std::nullopt, RefusMotif::SansDate};
    return {MotifDate{std::move(elements)}, RefusMotif::Aucun};
}

MotifDate MotifDate::ParDefaut() {
    // The fixed pattern holds date tokens, so Lire does not refuse it and there is a value to
    // take.
    return *Lire("dd/MM/yyyy");
}

MotifDate MotifDate::Iso() {
    return *Lire("yyyy-MM-dd");
}

// The caller must provide room for longueurMax_ characters: nothing is checked while writing and
// no terminator is added. The count returned is the only mark of the end.
std::size_t MotifDate::Ecrire(Date date, char* sortie) const {
    const std::chrono::year_month_day ymd{date};
    const auto jour = static_cast<unsigned>(ymd.day());
    const auto mois = static_cast<unsigned>(ymd.month());
    const auto annee = static_cast<unsigned>(static_cast<int>(ymd.year()));
    char* const debut = sortie;
    for (const Element& e : elements_) {
        switch (e.jeton) {
            case Jeton::Litteral:
                sortie = std::copy(e.litteral.begin(), e.litteral.end(), sortie);
                break;
            case Jeton::Jour:
                sortie = EcrireJourOuMois(jour, false, sortie);
                break;
            case Jeton::Jour2:
                sortie = EcrireJourOuMois(jour, true, sortie);
                break;
            case Jeton::Mois:
                sortie = EcrireJourOuMois(mois, false, sortie);
                break;
            case Jeton::Mois2:
                sortie = EcrireJourOuMois(mois, true, sortie);
                break;
            case Jeton::Annee4:
                sortie = EcrireAnnee(annee, sortie);
                break;
        }
    }
    return static_cast<std::size_t>(sortie - debut);
}

bool MotifDate::LitUneDate() const {
    int jours = 0, mois = 0, annees = 0;
    for (const Element& e : elements_) {
        jours += e.jeton == Jeton::Jour || e.jeton == Jeton::Jour2;
        mois += e.jeton == Jeton::Mois || e.jeton == Jeton::Mois2;
        annees += e.jeton == Jeton::Annee4;
    }
    return jours == 1 && mois == 1 && annees == 1;
}

DateLue MotifDate::Relire(std::string_view texte) const {
    unsigned jour = 0, mois = 0, annee = 0;
    // At most `max` digits, `min` at least; greedy.
    const auto nombre = [&texte](std::size_t min, std::size_t max, unsigned& valeur) {
        std::size_t n = 0;
        valeur = 0;
        // Digits taken are not given back to a later token. With "dMyyyy", "1122024" reads day 11
        // and month 22, then finds "024" where four digits are needed, and is refused.
        while (n < max && n < texte.size() && detail::Chiffre(texte[n]) <= 9)
            valeur = valeur * 10 + detail::Chiffre(texte[n++]);
        texte.remove_prefix(n);
        return n >= min;
    };
    for (const Element& e : elements_) {
        bool lu = true;
        switch (e.jeton) {
            case Jeton::Litteral:
                lu = texte.starts_with(e.litteral);
                if (lu) texte.remove_prefix(e.litteral.size());
                break;
            case Jeton::Jour:
            case Jeton::Jour2:
                lu = nombre(e.jeton == Jeton::Jour ? 1 : 2, 2, jour);
                break;
            case Jeton::Mois:
            case Jeton::Mois2:
                lu = nombre(e.jeton == Jeton::Mois ? 1 : 2, 2, mois);
                break;
            case Jeton::Annee4:
                lu = nombre(4, 4, annee);
                break;
        }
        if (!lu) return {{}, RefusDate::MalEcrite};
    }
    // Once the pattern is used up, only a time may follow. With "yyyy-MM-dd", "2012-12-145" leaves
    // "5" and is refused.
    if (!texte.empty() && texte.front() != ' ' && texte.front() != 'T')
        return {{}, RefusDate::MalEcrite};
    // A token absent from the pattern leaves its number at 0, which DateDe refuses: year 0 as out
    // of limits, month or day 0 as impossible.
    const DateLue date = detail::DateDe(annee, mois, jour);
    // A refused date is reported before a bad time. A separator with nothing after it is a badly
    // written time, since HeureValide refuses the empty text.
    if (date.refus == RefusDate::Aucun && !texte.empty() && !HeureValide(texte.substr(1)))
        return {{}, RefusDate::HeureMalEcrite};
    return date;
}

MotifDate MotifDate::AvecLitteraux(
    const std::function<std::string(std::string_view)>& conversion) const {
    std::vector<Element> elements = elements_;
    for (Element& e : elements)
        if (e.jeton == Jeton::Litteral) e.litteral = conversion(e.litteral);
    // Goes through the constructor again because converted literals may differ in length, and the
    // bound used by Texte must follow them.
    return MotifDate{std::move(elements)};
}

std::string MotifDate::Texte(Date date) const {
    std::string texte(longueurMax_, '\0');
    // Ecrire fills the string at its largest size, then resize cuts it to the count returned, 14
    // down to 10 for "dd/MM/yyyy".
    texte.resize(Ecrire(date, texte.data()));
    return texte;
}

}  // namespace ouvrables
