// What the whole application shares with its one window: its font, the
// language of Qt's own texts, its desktop entry and what screen readers find
// in its calendars.
#pragma once

#include <QFont>

QT_BEGIN_NAMESPACE
class QApplication;
QT_END_NAMESPACE

namespace ouvrables {

// The window's font: laid out for MS Sans Serif, 8 points, with the closest
// fonts of a Linux desktop after it.
QFont PoliceFenetre();

// Makes the window's font that of the whole application, and loads Qt's
// French translations whatever the user's locale says, since the whole
// interface is French: the message box, the calendar drop-down, the context
// menus and the tooltips are windows of their own, which take the
// application's font and Qt's texts, not the main window's. Gives the
// application the desktop entry's id (the Wayland app id), and installs what
// screen readers find in the calendars and the named lists
// (AccessibiliteCalendrier.h, AccessibiliteListe.h).
void PreparerApplication(QApplication& application);

}  // namespace ouvrables
