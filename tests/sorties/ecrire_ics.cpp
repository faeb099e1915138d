// Writes an iCalendar for lire_ics.py to read:
//   ecrire_ics ENSEMBLE PREMIERE DERNIERE   the set's holidays of those years
//   ecrire_ics --nom NOM                    one event on 2025-07-01 named NOM
#include <cstdio>
#include <string>
#include <string_view>

#include "sorties/CalendrierIcs.h"
#include "sorties/FeriesDe.h"

int main(int argc, char** argv) {
    using namespace ouvrables;
    const Ecoulement sortie = [](std::string_view texte) {
        return std::fwrite(texte.data(), 1, texte.size(), stdout) == texte.size();
    };
    if (argc == 3 && std::string_view{argv[1]} == "--nom") {
        CalendrierIcs calendrier{sortie};
        calendrier.Ajouter(EncodeDate(2025, 7, 1), "fete", argv[2]);
        return calendrier.Finir() ? 0 : 1;
    }
    const auto ensemble = argc == 4 ? EnsembleParTexte(argv[1]) : std::nullopt;
    if (!ensemble) {
        std::fputs("usage : ecrire_ics ENSEMBLE PREMIERE DERNIERE | --nom NOM\n", stderr);
        return 2;
    }
    Regles regles;
    regles.feries = *ensemble;
    const PlageAnnees plage{static_cast<Annee>(std::stoi(argv[2])),
                            static_cast<Annee>(std::stoi(argv[3]))};
    return EcrireFeriesIcs(plage, regles, sortie) ? 0 : 1;
}
