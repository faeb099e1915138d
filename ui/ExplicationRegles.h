// Label1's text: the rule of the count, in French, on four lines.
#pragma once

#include <QString>

#include "core/Regles.h"

namespace ouvrables {

// Under the default rules, the window's own four lines. Otherwise: what is
// counted, which weekdays work, which holidays, and how many days the user
// added to or dropped from them.
QString TexteExplication(const Regles& regles);

// The working weekdays in words: "du lundi au vendredi" for a run of days,
// "le lundi" for one, or else a list of abbreviations ("lun, mar, jeu, ven").
QString TexteJoursTravailles(Semaine semaine);

}  // namespace ouvrables
