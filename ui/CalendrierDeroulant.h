// A picker's drop-down calendar, painted by the rules of the count.
#pragma once

#include <QtGlobal>

#include "core/Regles.h"
#include "programmes/ReglesPubliques.h"

QT_BEGIN_NAMESPACE
class QCalendarWidget;
QT_END_NAMESPACE

namespace ouvrables {

// Once, when the calendar is made: it speaks French, as the rest of the
// window does, starts its weeks on Monday, and its navigation buttons and
// year field carry French names for screen readers.
void PreparerCalendrier(QCalendarWidget& calendrier);

// Paints the page shown by the rules: the weekdays that work as ordinary
// days, the others in the red Qt gives weekend days by default; the holidays
// of the years the page may show (the set's, less the dropped ones, and the
// added days) also red, in bold, with their names as a tooltip. To be called
// again whenever the page or the rules change. `publiques` are the library's
// for the same rules, which give the holidays.
void MarquerJoursOuvrables(QCalendarWidget& calendrier, const Regles& regles,
                           const jours_ouvrables::Regles& publiques);

}  // namespace ouvrables
