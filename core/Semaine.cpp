/*
 * Converts a set of working days to and from its short text. Both directions work on positions in
 * the Monday-first week, where a range is a plain run of integers, and go through kOrdreSemaine to
 * reach the weekday encoding that the mask and the names use.
 */
#include "core/Semaine.h"

#include <algorithm>
#include <optional>

namespace ouvrables {

namespace {

// Position of a day in a French week: 0 for Monday, 6 for Sunday.
std::optional<int> Position(std::string_view abrege) {
    // The match is exact, so "Lun" or an empty text finds no day.
    for (int i = 0; i < 7; ++i)
        if (kAbregesJours[kOrdreSemaine[i].c_encoding()] == abrege) return i;
    return std::nullopt;
}

std::string_view Abrege(int position) {
    return kAbregesJours[kOrdreSemaine[position].c_encoding()];
}

}  // namespace

std::string TexteSemaine(Semaine semaine) {
    std::string texte;
    for (int i = 0; i < 7;) {
        if (!semaine.Travaille(kOrdreSemaine[i])) {
            ++i;
            continue;
        }
        // Extends the run to its last working day. Runs stop at Sunday: Sunday and Monday together
        // give "lun,dim".
        int fin = i;
        while (fin + 1 < 7 && semaine.Travaille(kOrdreSemaine[fin + 1])) ++fin;
        const auto ajouter = [&texte](std::string_view partie) {
            if (!texte.empty()) texte += ',';
            texte += partie;
        };
        // Two days in a row stay a list, "lun,mar"; three give "lun-mer".
        if (fin - i >= 2) {
            ajouter(std::string(Abrege(i)) + "-" + std::string(Abrege(fin)));
        } else {
            for (int j = i; j <= fin; ++j) ajouter(Abrege(j));
        }
        i = fin + 1;
    }
    return texte;
}

// A refusal's element is a view into the text passed in, so it is valid only as long as that text.
LectureSemaine LireSemaine(std::string_view texte) {
    std::uint8_t masque = 0;
    while (!texte.empty()) {
        const std::size_t virgule = texte.find(',');
        const std::string_view element = texte.substr(0, virgule);
        texte = virgule == std::string_view::npos ? std::string_view{} : texte.substr(virgule + 1);
        if (element.empty()) continue;  // "lun,,mar" or a trailing comma
        const std::size_t tiret = element.find('-');
        // A single day is read as a range that ends where it starts. "lun-" has an empty end and
        // is refused as an unknown day.
        const auto debut = Position(element.substr(0, tiret));
        const auto fin =
            tiret == std::string_view::npos ? debut : Position(element.substr(tiret + 1));
        if (!debut || !fin) return {Semaine{}, RefusSemaine::JourInconnu, element};
        if (*fin < *debut) return {Semaine{}, RefusSemaine::IntervalleInverse, element};
        // "lun-mer" covers positions 0 to 2, which set bits 1 to 3 of the mask; a day given twice
        // sets the same bit again.
        for (int i = *debut; i <= *fin; ++i)
            masque |= static_cast<std::uint8_t>(1U << kOrdreSemaine[i].c_encoding());
    }
    // Reached with no day for an empty text or for commas alone.
    if (masque == 0) return {Semaine{}, RefusSemaine::Vide, {}};
    return {Semaine::DeMasque(masque), RefusSemaine::Aucun, {}};
}

}  // namespace ouvrables
