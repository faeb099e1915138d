// The two fields a batch record is answered from, found without allocating.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "cli/LectureCsv.h"

namespace ouvrables {

struct ChampsLot {
    // The values of the two chosen fields, unquoted, blanks around them left
    // out; empty when the record has too few fields.
    std::string_view premier;
    std::string_view second;
    std::size_t nombre = 0;  // of fields in the record
    char separateur = 0;     // 0: the record is one field
    bool cite = false;       // one of the two was quoted
    bool dernierVide = false;
};

// The fields at `indices` (0-based) of a whole record; `places` hold the
// values of quoted ones, each with room for the record.
inline ChampsLot DecouperEnregistrement(std::string_view texte, const ParcoursEnregistrement& lu,
                                        const std::array<std::size_t, 2>& indices,
                                        const std::array<char*, 2>& places) {
    ChampsLot champs;
    std::string_view dernier;
    std::array<std::string_view, 2> bruts;
    std::array<bool, 2> trouves{};
    champs.separateur = PourChaqueChamp(texte, lu.PremierSeparateur(), lu.Guillemets(),
                                        [&](std::size_t i, std::string_view brut) {
                                            champs.nombre = i + 1;
                                            dernier = brut;
                                            for (std::size_t k = 0; k < 2; ++k) {
                                                if (i != indices[k]) continue;
                                                bruts[k] = brut;
                                                trouves[k] = true;
                                            }
                                        });
    champs.dernierVide = SansBlancs(dernier).empty();
    bool cite = false;
    const bool guillemets = lu.Guillemets();
    if (trouves[0]) champs.premier = ValeurChamp(bruts[0], places[0], cite, guillemets);
    champs.cite = cite;
    if (trouves[1]) champs.second = ValeurChamp(bruts[1], places[1], cite, guillemets);
    champs.cite = champs.cite || cite;
    return champs;
}

}  // namespace ouvrables
