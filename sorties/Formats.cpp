/*
 * Picks the writer for an output format, either an object that receives a period's report or a
 * direct call that lists holidays. `sortie` is moved into the one branch taken. The JSON and
 * iCalendar branches leave `motif` unused, as their date forms are fixed.
 */
#include "sorties/Formats.h"

#include "core/RapportTexte.h"
#include "sorties/RapportCsv.h"
#include "sorties/RapportJson.h"

namespace ouvrables {

std::unique_ptr<SortieResume> SortiePeriode(FormatSortie format, const MotifDate& motif,
                                            Ecoulement sortie) {
    switch (format) {
        case FormatSortie::Texte: {
            auto texte = std::make_unique<RapportTexte>(motif);
            // This report gets its sink after construction, while the other two take it in their
            // constructors.
            texte->EcrireVers(std::move(sortie));
            return texte;
        }
        case FormatSortie::Csv:
            return std::make_unique<RapportCsv>(std::move(sortie), motif);
        case FormatSortie::Json:
            return std::make_unique<RapportJson>(std::move(sortie));
        // A period's report has no iCalendar form, so the caller gets null, in line with `periode`
        // being false in kFormats.
        case FormatSortie::Ics:
            break;
    }
    return nullptr;
}

bool EcrireFeries(FormatSortie format, PlageAnnees plage, const Regles& regles,
                  const MotifDate& motif, Ecoulement sortie) {
    switch (format) {
        case FormatSortie::Texte:
            return EcrireFeriesTexte(plage, regles, motif, std::move(sortie));
        case FormatSortie::Csv:
            return EcrireFeriesCsv(plage, regles, motif, std::move(sortie));
        case FormatSortie::Json:
            return EcrireFeriesJson(plage, regles, std::move(sortie));
        case FormatSortie::Ics:
            return EcrireFeriesIcs(plage, regles, std::move(sortie));
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return false;
}

}  // namespace ouvrables
