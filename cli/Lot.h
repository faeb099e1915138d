// Batch mode of the report tool: one period (or deadline) a line, from the
// input to the output.
#pragma once

#include "cli/OptionsLot.h"
#include "cli/OutilRapport.h"
#include "core/MotifDate.h"
#include "programmes/ReglesPubliques.h"

namespace ouvrables {

// CSV records "DEBUT;FIN" answered with their count of working days, or with
// `options.ajouter` records "N;DATE" answered with the date (written with
// `motif`, or as YYYY-MM-DD when it is null): each record copied as it came,
// then its separator, the answer and its own line end. Exit status: 0 every
// record answered, 2 some record refused (or a column of --colonnes missing
// from the header, when nothing is written), 1 input or output failed.
// Counts and deadlines come from the library's `regles`. `entree` and
// `sortie` leave the reason of a failure in errno.
int ExecuterLot(const jours_ouvrables::Regles& regles, const OptionsLot& options,
                const MotifDate* motif, const Lecteur& entree, const Ecoulement& sortie,
                const Ecoulement& erreur);

}  // namespace ouvrables
