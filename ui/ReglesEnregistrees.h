// The rules kept between runs in the user's settings, never the dates.
//
// The file is QSettings' for the application: jours-ouvrables/
// jours-ouvrables.conf under the XDG config folder ($XDG_CONFIG_HOME, by
// default ~/.config). Its group [regles] holds the values of the report
// tool's options: semaine (lun-ven), feries (legaux), ajoutes (a list of
// MM-JJ or AAAA-MM-JJ) and sans (a list of keys). The default rules leave
// the group empty.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/Regles.h"

namespace ouvrables {

// The rules last kept; a value that cannot be read (a hand-edited file) is
// left out with a French line on standard error, and the rest read.
Regles ReglesEnregistrees();
void EnregistrerRegles(const Regles& regles);

// An added day as the report tool's --ferie writes it, and back.
QString TexteJourAjoute(const JourAjoute& jour);
std::optional<JourAjoute> LireJourAjoute(const QString& texte);

}  // namespace ouvrables
