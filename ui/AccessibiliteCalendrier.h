// What a screen reader finds in a drop-down calendar's grid of days.
#pragma once

namespace ouvrables {

// Qt names the grid's cells by their text alone ("15"), its columns "1" to
// "7", and says nothing of holidays. Installed once for the application, this
// gives the grid of every QCalendarWidget an accessible table of its own:
// each column named by its French day name, each cell by its full date in
// French ("mercredi 1 mai 2013") followed, for a holiday, by its name as the
// calendar's tooltip gives it.
void InstallerAccessibiliteCalendrier();

}  // namespace ouvrables
