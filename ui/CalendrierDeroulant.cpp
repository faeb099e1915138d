#include "ui/CalendrierDeroulant.h"

#include <QBrush>
#include <QCalendarWidget>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTextCharFormat>

#include "core/Calendrier.h"
#include "core/Regles.h"
#include "ui/ConversionDate.h"

namespace ouvrables {

namespace {

// Qt's colour for weekend days.
QTextCharFormat FormatNonOuvrable() {
    QTextCharFormat format;
    format.setForeground(QBrush(Qt::red));
    return format;
}

// Marks the holidays of the years a page of `annee` may show: it starts in
// the last days of the year before when it shows January, and ends in the
// first days of the next when it shows December.
void MarquerFeries(QCalendarWidget& calendrier, int annee) {
    calendrier.setDateTextFormat(QDate(), QTextCharFormat());  // clears every date's
    QTextCharFormat ferie = FormatNonOuvrable();
    ferie.setFontWeight(QFont::Bold);
    for (int a = annee - 1; a <= annee + 1; ++a) {
        if (a < kAnneeMin || a > kAnneeMax) continue;
        for (const FerieDate& f : FeriesActifs(static_cast<Annee>(a), Regles{})) {
            ferie.setToolTip(
                QString::fromUtf8(f.Nom().data(), static_cast<qsizetype>(f.Nom().size())));
            calendrier.setDateTextFormat(VersQDate(f.date), ferie);
        }
    }
}

}  // namespace

void MarquerJoursOuvrables(QCalendarWidget& calendrier) {
    calendrier.setLocale(QLocale(QLocale::French, QLocale::France));
    calendrier.setFirstDayOfWeek(Qt::Monday);
    for (int jour = Qt::Monday; jour <= Qt::Saturday; ++jour)
        calendrier.setWeekdayTextFormat(static_cast<Qt::DayOfWeek>(jour), QTextCharFormat());
    calendrier.setWeekdayTextFormat(Qt::Sunday, FormatNonOuvrable());
    QObject::connect(&calendrier, &QCalendarWidget::currentPageChanged, &calendrier,
                     [&calendrier](int annee, int) { MarquerFeries(calendrier, annee); });
    MarquerFeries(calendrier, calendrier.yearShown());
}

}  // namespace ouvrables
