// The rules as one text, shared by the library, the database extensions and
// the report tool: the tool's own words, separated by `;`, in any order —
//   lun-ven;legaux;-lundi-de-pentecote;+12-24
// a week ("lun-sam", "lun-ven", or days and ranges as LireSemaine reads
// them), a set of holidays, `+MM-JJ` or `+AAAA-MM-JJ` for an added day,
// `-CLE` for a holiday dropped from the set. Blanks around a part do not
// count; the empty text is the default rules.
//
// The readers of each part serve the options too: given Source::Option, their
// messages are those of the report tool's options.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/Calendrier.h"
#include "core/EnsemblesFeries.h"
#include "core/Regles.h"
#include "core/Semaine.h"

namespace ouvrables {

struct ErreurRegles {
    std::string message;  // one line, in French
};

template <class T>
using LuOuErreur = std::variant<T, ErreurRegles>;

// Where a part comes from, for the wording of its message.
enum class Source { Option, Texte };

LuOuErreur<Regles> LireRegles(std::string_view texte);

// The rules written back as a text that LireRegles reads to the same value:
// week and set always, then the dropped keys in table order, then the added
// days in their order ("lun-sam;dix" for the default rules).
std::string TexteRegles(const Regles& regles);

// A date written AAAA-MM-JJ, years 0001 to 9999.
LuOuErreur<Date> LireDateTexte(std::string_view texte);

// The parts, one at a time.
LuOuErreur<Semaine> LireSemaineRegle(std::string_view texte, Source source);
LuOuErreur<EnsembleFeries> LireEnsembleRegle(std::string_view texte, Source source);
// MM-JJ or AAAA-MM-JJ, without the `+` of the rules text.
LuOuErreur<JourAjoute> LireJourAjouteRegle(std::string_view texte, Source source);
// A key of kFeries, without the `-` of the rules text.
LuOuErreur<CleFerie> LireCleRegle(std::string_view texte);
// Drops a key, which must name a holiday of the rules' set; `texte` is the
// key as written, for the message.
std::variant<std::monostate, ErreurRegles> RetirerCle(CleFerie cle, std::string_view texte,
                                                      Regles& regles);

}  // namespace ouvrables
