// Batch mode of the report tool: one period (or deadline) a line, from the
// input to the output.
#pragma once

#include "cli/OutilRapport.h"
#include "core/CalendrierOuvrable.h"
#include "core/MotifDate.h"

namespace ouvrables {

// Lines "DEBUT;FIN" answered with their count of working days, or with
// `ajouter` lines "N;DATE" answered with the date (written with `motif`, or
// as YYYY-MM-DD when it is null). Exit status: 0 every line answered, 2 some
// line refused, 1 input or output failed.
int ExecuterLot(const CalendrierOuvrable& calendrier, bool ajouter, const MotifDate* motif,
                const Lecteur& entree, const Ecoulement& sortie, const Ecoulement& erreur);

}  // namespace ouvrables
