// The report written to a file.
#pragma once

#include <QString>
#include <optional>

#include "core/Calendrier.h"

namespace ouvrables {

// The name proposed for the report of a period: rapport-2024-01-01-2024-12-31.txt.
QString NomDuRapport(Date debut, Date fin);

// Writes the report's lines as UTF-8, each followed by a line feed, as the
// report tool writes them. The file under `chemin` is replaced only once the
// whole text is written: a failed write leaves whatever was there before, and
// no partial file. Gives the reason of a failure, in French.
std::optional<QString> EnregistrerRapport(const QString& chemin, const QString& lignes);

}  // namespace ouvrables
