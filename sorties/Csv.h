// Fields of the CSV outputs: ';'-separated, quoted as RFC 4180 asks only when
// they hold the separator, a quote or a line break, so that plain fields stay
// plain.
#pragma once

#include <string>
#include <string_view>

#include "core/Calendrier.h"
#include "core/MotifDate.h"
#include "sorties/FluxTexte.h"

namespace ouvrables {

inline constexpr std::string_view kSeparateurCsv = ";";

// The field as written: quoted, with its quotes doubled, when it needs it.
// libcsv's writer quotes every field, which would also quote every plain date.
void EcrireChampCsv(FluxTexte& flux, std::string_view champ);

// A date field under `motif`; `tampon` is reused from field to field.
void EcrireDateCsv(FluxTexte& flux, const MotifDate& motif, Date date, std::string& tampon);

}  // namespace ouvrables
