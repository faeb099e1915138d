#include "ui/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/AccessibiliteCalendrier.h"
#include "ui/AccessibiliteListe.h"

namespace ouvrables {

QFont PoliceFenetre() {
    QFont police;
    // The laid-out widths suit MS Sans Serif; Arial's metrics come closest.
    police.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                        QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                        QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"),
                        QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    police.setStyleHint(QFont::SansSerif);
    police.setPointSize(8);
    return police;
}

void PreparerApplication(QApplication& application) {
    // The Wayland app id (and X11's class hint): the desktop entry's id, so
    // that the shell links the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.jours_ouvrables.jours_ouvrables"));
    InstallerAccessibiliteCalendrier();
    InstallerAccessibiliteListe();
    const QFont police = PoliceFenetre();
    QApplication::setFont(police);
    // A platform theme may give some classes a font of their own, which would
    // win over the application's: these are the ones the window's message
    // box, calendar, menus and tooltips are made of.
    for (const char* classe :
         {"QMessageBox", "QMenu", "QTipLabel", "QCalendarWidget", "QAbstractItemView",
          "QHeaderView", "QToolButton", "QAbstractSpinBox", "QLineEdit", "QLabel", "QPushButton"})
        QApplication::setFont(police, classe);

    auto* traduction = new QTranslator(&application);
    if (traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
    else
        delete traduction;  // Qt's texts stay in English
}

}  // namespace ouvrables
