// The ten public holidays of the window's report: the `dix` set.
#pragma once

#include <array>

#include "core/Calendrier.h"
#include "core/EnsemblesFeries.h"

namespace ouvrables {

inline constexpr int kNbFeries = 10;
static_assert(EntreesDe(EnsembleFeries::Dix).size() == kNbFeries);

// The ten holidays of a year from 1 to 9999, in the order of the report.
constexpr std::array<Date, kNbFeries> FeriesDe(Annee annee) {
    const Date paques = Paques(annee);
    std::array<Date, kNbFeries> dates{};
    for (int k = 0; k < kNbFeries; ++k)
        dates[k] = DateEntree(EntreesDe(EnsembleFeries::Dix)[k], annee, paques);
    return dates;
}

}  // namespace ouvrables
