#include "ui/CalendrierDeroulant.h"

#include <QBrush>
#include <QCalendarWidget>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTextCharFormat>
#include <string_view>

#include "core/Calendrier.h"
#include "core/JoursFeries.h"
#include "ui/ConversionDate.h"

namespace ouvrables {

namespace {

// The name of a holiday from its report label: " - Noël" gives "Noël",
// " - Jour de l'an - " gives "Jour de l'an".
QString NomDuFerie(std::string_view libelle) {
    constexpr std::string_view kTiret = " - ";
    if (libelle.starts_with(kTiret)) libelle.remove_prefix(kTiret.size());
    if (libelle.ends_with(kTiret)) libelle.remove_suffix(kTiret.size());
    return QString::fromUtf8(libelle.data(), static_cast<qsizetype>(libelle.size()));
}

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
        const auto dates = FeriesDe(static_cast<Annee>(a));
        for (std::size_t k = 0; k < dates.size(); ++k) {
            ferie.setToolTip(NomDuFerie(TableFeries[k].libelle));
            calendrier.setDateTextFormat(VersQDate(dates[k]), ferie);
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
