// The output formats, as one table from which the options, their help and
// their completion take their values, and the output of each.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/MotifDate.h"
#include "core/Rapport.h"
#include "core/ResumeAnnee.h"
#include "sorties/FeriesDe.h"

namespace ouvrables {

enum class FormatSortie : std::uint8_t { Texte, Csv, Json, Ics };

struct Format {
    FormatSortie id;
    std::string_view texte;  // as the options write it
    bool periode;            // whether a period's report takes it; every format lists holidays
    std::string_view aide;
};

inline constexpr std::array kFormats{
    Format{FormatSortie::Texte, "texte", true, "le texte habituel"},
    Format{FormatSortie::Csv, "csv", true, "CSV séparé par des points-virgules"},
    Format{FormatSortie::Json, "json", true, "un objet JSON"},
    Format{FormatSortie::Ics, "ics", false, "un calendrier iCalendar (jours fériés seulement)"},
};

consteval bool FormatsEnOrdre() {
    for (std::size_t i = 0; i < kFormats.size(); ++i)
        if (static_cast<std::size_t>(kFormats[i].id) != i || kFormats[i].texte.empty() ||
            kFormats[i].aide.empty())
            return false;
    return true;
}
static_assert(FormatsEnOrdre(), "each format at its enum's index, every text given");

constexpr const Format& FormatDe(FormatSortie format) {
    return kFormats[static_cast<std::size_t>(format)];
}
constexpr std::optional<FormatSortie> FormatParTexte(std::string_view texte) {
    for (const Format& f : kFormats)
        if (f.texte == texte) return f.id;
    return std::nullopt;
}

// The output of a period's report in `format`, streaming to `sortie`, for
// CompteurJours::CalculerPeriode(SortieResume&); null for a format the report
// does not take. Texte and csv write dates under `motif` (the report's text
// by default writes dd/MM/yyyy, the CSV yyyy-MM-dd: the caller chooses); JSON
// always writes ISO 8601.
std::unique_ptr<SortieResume> SortiePeriode(FormatSortie format, const MotifDate& motif,
                                            Ecoulement sortie);

// The holidays of the range in `format`, as FeriesDe.h writes them; texte and
// csv write dates under `motif`. False when a hand-over failed.
bool EcrireFeries(FormatSortie format, PlageAnnees plage, const Regles& regles,
                  const MotifDate& motif, Ecoulement sortie);

}  // namespace ouvrables
