// Pieces shared by the JSON outputs. Documents are written piece by piece as
// they are computed, never built whole; only their strings go through the
// JSON library.
#pragma once

#include <string>
#include <string_view>

#include "core/MotifDate.h"
#include "core/Regles.h"
#include "sorties/FluxTexte.h"

namespace ouvrables {

// The JSON string of a UTF-8 text, quotes included: quote, backslash and
// control characters escaped, other characters as they are. An invalid UTF-8
// sequence becomes U+FFFD rather than failing the output.
std::string TexteJson(std::string_view texte);

// {"semaine":"lun-sam","feries":"dix","ajoutes":["05-02","2026-05-15"],"sans":["paques"]}
// An extra day of every year is "MM-JJ", one of a single year "AAAA-MM-JJ";
// the dropped keys come in the order of the table of holidays.
void EcrireReglesJson(FluxTexte& flux, const Regles& regles, const MotifDate& iso);

// {"date":"2025-06-09","cle":"lundi-de-pentecote","nom":"Lundi de Pentecôte","ouvre":true}
void EcrireFerieJson(FluxTexte& flux, Date date, std::string_view cle, std::string_view nom,
                     bool ouvre, const MotifDate& iso);

}  // namespace ouvrables
