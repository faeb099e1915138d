/*
 * Writes single CSV fields to a FluxTexte and leaves the separators to the caller. Dates go
 * through the same quoting as text, so a pattern that holds a ';' still gives one field.
 */
#include "sorties/Csv.h"

namespace ouvrables {

void EcrireChampCsv(FluxTexte& flux, std::string_view champ) {
    if (champ.find_first_of(";\"\r\n") == std::string_view::npos) {
        flux.Ajouter(champ);
        return;
    }
    flux.Ajouter("\"");
    // Each pass writes up to and including a quote, then a second one: a"b comes out as "a""b".
    for (std::size_t guillemet; (guillemet = champ.find('"')) != std::string_view::npos;) {
        flux.Ajouter(champ.substr(0, guillemet + 1), "\"");
        champ.remove_prefix(guillemet + 1);
    }
    flux.Ajouter(champ, "\"");
}

void EcrireDateCsv(FluxTexte& flux, const MotifDate& motif, Date date, std::string& tampon) {
    // Makes room for the longest text, then cuts to the length actually written.
    tampon.resize(motif.LongueurMax());
    tampon.resize(motif.Ecrire(date, tampon.data()));
    EcrireChampCsv(flux, tampon);
}

}  // namespace ouvrables
