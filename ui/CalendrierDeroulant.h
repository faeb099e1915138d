// A picker's drop-down calendar, painted by the counting rule.
#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QCalendarWidget;
QT_END_NAMESPACE

namespace ouvrables {

// Paints Saturdays as ordinary days, since they count; Sundays and the ten
// holidays of the years on the page shown as days that do not count, in the
// red Qt gives weekend days by default, the holidays also in bold with their
// name as a tooltip. The holidays follow the page as it moves. The calendar
// speaks French, as the rest of the window does, and starts its weeks on
// Monday.
void MarquerJoursOuvrables(QCalendarWidget& calendrier);

}  // namespace ouvrables
