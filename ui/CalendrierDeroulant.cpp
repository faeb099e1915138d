#include "ui/CalendrierDeroulant.h"

#include <QAbstractButton>
#include <QBrush>
#include <QCalendarWidget>
#include <QDate>
#include <QLocale>
#include <QMap>
#include <QSpinBox>
#include <QString>
#include <QTextCharFormat>

#include "core/Calendrier.h"
#include "ui/ConversionDate.h"

namespace ouvrables {

namespace {

// Qt's colour for weekend days.
QTextCharFormat FormatNonOuvrable() {
    QTextCharFormat format;
    format.setForeground(QBrush(Qt::red));
    return format;
}

QString VersQString(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

void Nommer(QCalendarWidget& calendrier, const char* enfant, const QString& nom) {
    if (auto* w = calendrier.findChild<QWidget*>(QLatin1String(enfant))) w->setAccessibleName(nom);
}

// The month and year buttons show the page; their names say what they choose.
void NommerPage(QCalendarWidget& calendrier) {
    const QLocale francais(QLocale::French, QLocale::France);
    Nommer(calendrier, "qt_calendar_monthbutton",
           QStringLiteral("Mois : %1")
               .arg(francais.standaloneMonthName(calendrier.monthShown(), QLocale::LongFormat)));
    Nommer(calendrier, "qt_calendar_yearbutton",
           QStringLiteral("Année : %1").arg(calendrier.yearShown()));
}

// The holidays of the years a page of `annee` may show: it starts in the last
// days of the year before when it shows January, and ends in the first days
// of the next when it shows December. Two holidays on one date share it.
void MarquerFeries(QCalendarWidget& calendrier, int annee, const jours_ouvrables::Regles& regles) {
    calendrier.setDateTextFormat(QDate(), QTextCharFormat());  // clears every date's
    QMap<QDate, QString> noms;
    for (int a = annee - 1; a <= annee + 1; ++a) {
        const auto feries = regles.Feries(a);
        if (!feries) continue;  // outside years 1 to 9999
        for (const jours_ouvrables::Ferie& f : *feries) {
            QString& nom = noms[VersQDate(DepuisDatePublique(f.date))];
            if (!nom.isEmpty()) nom += QStringLiteral(", ");
            nom += VersQString(f.nom);
        }
    }
    QTextCharFormat ferie = FormatNonOuvrable();
    ferie.setFontWeight(QFont::Bold);
    for (auto it = noms.cbegin(); it != noms.cend(); ++it) {
        ferie.setToolTip(it.value());
        calendrier.setDateTextFormat(it.key(), ferie);
    }
}

}  // namespace

void PreparerCalendrier(QCalendarWidget& calendrier) {
    calendrier.setLocale(QLocale(QLocale::French, QLocale::France));
    calendrier.setFirstDayOfWeek(Qt::Monday);
    calendrier.setAccessibleName(QStringLiteral("Calendrier"));
    Nommer(calendrier, "qt_calendar_prevmonth", QStringLiteral("Mois précédent"));
    Nommer(calendrier, "qt_calendar_nextmonth", QStringLiteral("Mois suivant"));
    Nommer(calendrier, "qt_calendar_yearedit", QStringLiteral("Année"));
    Nommer(calendrier, "qt_calendar_calendarview", QStringLiteral("Jours du mois"));
}

void MarquerJoursOuvrables(QCalendarWidget& calendrier, const Regles& regles,
                           const jours_ouvrables::Regles& publiques) {
    for (const std::chrono::weekday jour : kOrdreSemaine) {
        const auto qtJour = static_cast<Qt::DayOfWeek>(jour.iso_encoding());
        calendrier.setWeekdayTextFormat(
            qtJour, regles.JourTravaille(jour) ? QTextCharFormat() : FormatNonOuvrable());
    }
    MarquerFeries(calendrier, calendrier.yearShown(), publiques);
    NommerPage(calendrier);
}

}  // namespace ouvrables
