// The pickers' drop-down calendar: opened from the keyboard as a combo box's
// list is, and painted by the counting rule of the window.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QTableView>
#include <QTextCharFormat>
#include <QtTest>
#include <memory>

#include "core/JoursFeries.h"
#include "tests/ui/AidesFenetre.h"
#include "ui/Application.h"
#include "ui/ConversionDate.h"

using ouvrables::TF_Princ;

namespace {

// The calendar shown by a picker, if its drop-down is open.
QCalendarWidget* CalendrierOuvert(QDateEdit* selecteur) {
    QWidget* ouvert = QApplication::activePopupWidget();
    QCalendarWidget* calendrier = selecteur->calendarWidget();
    return ouvert != nullptr && ouvert == calendrier->window() && ouvert->isVisible() ? calendrier
                                                                                      : nullptr;
}

// Keys go where the user's go: to the focus of the open drop-down.
void Touche(Qt::Key touche) {
    QWidget* ouvert = QApplication::activePopupWidget();
    QVERIFY(ouvert != nullptr);
    QWidget* cible = ouvert->focusWidget() != nullptr ? ouvert->focusWidget() : ouvert;
    QTest::keyClick(cible, touche);
}

// Qt's red of weekend days, which marks here the days that do not count.
bool EstRouge(const QBrush& pinceau) {
    return pinceau.style() != Qt::NoBrush && pinceau.color() == QColor(Qt::red);
}
bool EstRouge(const QVariant& pinceau) {
    return EstRouge(pinceau.value<QBrush>());
}

// The holiday names as the calendar gives them: the report's label without
// its dashes.
const QStringList kNoms = {QStringLiteral("Jour de l'an"),
                           QStringLiteral("Fête du travail"),
                           QStringLiteral("Assomption"),
                           QStringLiteral("Toussaint"),
                           QStringLiteral("Noël"),
                           QStringLiteral("Pâques"),
                           QStringLiteral("Lundi de Pâques"),
                           QStringLiteral("Ascension"),
                           QStringLiteral("Pentecôte"),
                           QStringLiteral("Lundi de Pentecôte")};

}  // namespace

class CalendrierTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TF_Princ> fenetre_;
    QStringList messages_;

    QDateEdit* Selecteur(const QString& nom) {
        return Enfant<QDateEdit>(*fenetre_, qPrintable(nom));
    }

    // Opens `selecteur`'s drop-down with `touche` (and `modificateurs`).
    void Ouvrir(QDateEdit* selecteur, Qt::Key touche, Qt::KeyboardModifiers modificateurs) {
        selecteur->setFocus();
        QTest::keyClick(selecteur, touche, modificateurs);
        QTRY_VERIFY(CalendrierOuvert(selecteur) != nullptr);
    }

  private slots:
    // As the program does: what screen readers find in the calendar.
    void initTestCase() { ouvrables::PreparerApplication(*qApp); }
    void init() { fenetre_ = OuvrirFenetre(messages_); }
    void cleanup() {
        if (QWidget* ouvert = QApplication::activePopupWidget()) ouvert->close();
        fenetre_.reset();
    }

    void auClavier_data() {
        QTest::addColumn<QString>("selecteur");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        for (const char* nom : {"DTP_Debut", "DTP_Fin"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 F4").arg(nom)))
                << nom << int(Qt::Key_F4) << int(Qt::NoModifier);
            QTest::newRow(qPrintable(QStringLiteral("%1 Alt+Down").arg(nom)))
                << nom << int(Qt::Key_Down) << int(Qt::AltModifier);
        }
    }

    // The key opens the calendar on the picker's date and changes nothing;
    // the arrows move in it, Return picks, Escape closes without change.
    void auClavier() {
        QFETCH(QString, selecteur);
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        QDateEdit* picker = Selecteur(selecteur);
        const QDate depart = picker->date();
        const auto cle = static_cast<Qt::Key>(touche);
        const auto mods = static_cast<Qt::KeyboardModifiers>(modificateurs);

        Ouvrir(picker, cle, mods);
        QCOMPARE(picker->date(), depart);
        QCOMPARE(CalendrierOuvert(picker)->selectedDate(), depart);
        Touche(Qt::Key_Right);
        Touche(Qt::Key_Down);  // a week later
        QCOMPARE(CalendrierOuvert(picker)->selectedDate(), depart.addDays(8));
        Touche(Qt::Key_Escape);
        QTRY_VERIFY(CalendrierOuvert(picker) == nullptr);
        QCOMPARE(picker->date(), depart);

        Ouvrir(picker, cle, mods);
        Touche(Qt::Key_Left);
        Touche(Qt::Key_Up);  // a week earlier
        Touche(Qt::Key_Return);
        QTRY_VERIFY(CalendrierOuvert(picker) == nullptr);
        QCOMPARE(picker->date(), depart.addDays(-8));
        // The computation takes the picked date.
        const ouvrables::Date attendue = ouvrables::VersDate(depart.addDays(-8));
        QCOMPARE(selecteur == QLatin1String("DTP_Debut") ? fenetre_->Compteur().DateDebut()
                                                         : fenetre_->Compteur().DateFin(),
                 attendue);
        QVERIFY(messages_.isEmpty());
    }

    // The window shows without its calendars: each is made when first opened.
    void faitALaPremiereOuverture() {
        QVERIFY(fenetre_->findChildren<QCalendarWidget*>().isEmpty());
        QDateEdit* picker = Selecteur(QStringLiteral("DTP_Fin"));
        Ouvrir(picker, Qt::Key_F4, Qt::NoModifier);
        QCOMPARE(fenetre_->findChildren<QCalendarWidget*>().size(), 1);
        // Made on opening, painted all the same.
        QCOMPARE(CalendrierOuvert(picker)->dateTextFormat(QDate(2013, 1, 1)).toolTip(),
                 QStringLiteral("Jour de l'an"));
    }

    // Once the calendar closes, picked or escaped, the day field is selected
    // and the digits typed replace it.
    void leJourChoisiApresFermeture_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<QDate>("attendue");  // after typing 20
        QTest::newRow("Escape") << int(Qt::Key_Escape) << QDate(2013, 1, 20);
        QTest::newRow("Return, a day later") << int(Qt::Key_Return) << QDate(2013, 1, 20);
    }

    void leJourChoisiApresFermeture() {
        QFETCH(int, touche);
        QFETCH(QDate, attendue);
        QDateEdit* picker = Selecteur(QStringLiteral("DTP_Fin"));
        Ouvrir(picker, Qt::Key_F4, Qt::NoModifier);
        if (touche == Qt::Key_Return) Touche(Qt::Key_Right);
        Touche(static_cast<Qt::Key>(touche));
        QTRY_VERIFY(CalendrierOuvert(picker) == nullptr);
        QTRY_COMPARE(picker->currentSection(), QDateTimeEdit::DaySection);
        QVERIFY(picker->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"));
        QCOMPARE(picker->date(), attendue);
    }

    // What a screen reader reads in the open calendar: the navigation by
    // name, each column by its day, each cell by its full date and holiday.
    void lecteurDEcran() {
        QDateEdit* picker = Selecteur(QStringLiteral("DTP_Fin"));
        Ouvrir(picker, Qt::Key_F4, Qt::NoModifier);
        QCalendarWidget* calendrier = CalendrierOuvert(picker);
        calendrier->setSelectedDate(QDate(2013, 5, 9));
        const auto nom = [&](const char* enfant) {
            QObject* o = calendrier->findChild<QObject*>(QLatin1String(enfant));
            return o ? QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name)
                     : QString();
        };
        QCOMPARE(nom("qt_calendar_prevmonth"), QStringLiteral("Mois précédent"));
        QCOMPARE(nom("qt_calendar_nextmonth"), QStringLiteral("Mois suivant"));
        QCOMPARE(nom("qt_calendar_monthbutton"), QStringLiteral("Mois : mai"));
        QCOMPARE(nom("qt_calendar_yearbutton"), QStringLiteral("Année : 2013"));
        QCOMPARE(nom("qt_calendar_yearedit"), QStringLiteral("Année"));

        auto* vue = calendrier->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        QAccessibleInterface* grille = QAccessible::queryAccessibleInterface(vue);
        QAccessibleTableInterface* table = grille->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->columnDescription(0), QStringLiteral("lundi"));
        QCOMPARE(table->columnDescription(6), QStringLiteral("dimanche"));
        QCOMPARE(table->cellAt(0, 2)->role(), QAccessible::ColumnHeader);
        // May 2013 starts on a Wednesday: row 1, column 2.
        QCOMPARE(table->cellAt(1, 2)->text(QAccessible::Name),
                 QStringLiteral("mercredi 1 mai 2013, Fête du travail"));
        QCOMPARE(table->cellAt(1, 3)->text(QAccessible::Name), QStringLiteral("jeudi 2 mai 2013"));
        QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Name),
                 QStringLiteral("mardi 30 avril 2013"));
        QCOMPARE(table->cellAt(6, 6)->text(QAccessible::Name),
                 QStringLiteral("dimanche 9 juin 2013"));
        // The child the view's focus events name, and the one with the focus.
        QCOMPARE(grille->child(2 * 7 + 3)->text(QAccessible::Name),
                 QStringLiteral("jeudi 9 mai 2013, Ascension"));
        QCOMPARE(grille->focusChild()->text(QAccessible::Name),
                 QStringLiteral("jeudi 9 mai 2013, Ascension"));
        QCOMPARE(grille->indexOfChild(grille->child(10)), 10);
        Touche(Qt::Key_Right);
        QCOMPARE(grille->focusChild()->text(QAccessible::Name),
                 QStringLiteral("vendredi 10 mai 2013"));
    }

    // Saturdays count: ordinary days. Sundays and holidays do not: red, the
    // holidays also bold, with their name.
    void lesJoursQuiNeComptentPas() {
        QCalendarWidget* calendrier = CalendrierDe(Selecteur(QStringLiteral("DTP_Debut")));
        QCOMPARE(calendrier->locale().language(), QLocale::French);
        QCOMPARE(calendrier->firstDayOfWeek(), Qt::Monday);
        for (int jour = Qt::Monday; jour <= Qt::Saturday; ++jour)
            QVERIFY(!EstRouge(
                calendrier->weekdayTextFormat(static_cast<Qt::DayOfWeek>(jour)).foreground()));
        QVERIFY(EstRouge(calendrier->weekdayTextFormat(Qt::Sunday).foreground()));

        QCOMPARE(calendrier->yearShown(), 2012);
        QCOMPARE(calendrier->monthShown(), 12);
        const QTextCharFormat noel = calendrier->dateTextFormat(QDate(2012, 12, 25));
        QVERIFY(EstRouge(noel.foreground()));
        QCOMPARE(noel.fontWeight(), int(QFont::Bold));
        QCOMPARE(noel.toolTip(), QStringLiteral("Noël"));
        // The page of December 2012 ends on Sunday 6 January 2013.
        QCOMPARE(calendrier->dateTextFormat(QDate(2013, 1, 1)).toolTip(),
                 QStringLiteral("Jour de l'an"));
        QVERIFY(calendrier->dateTextFormat(QDate(2012, 12, 14)).isEmpty());
        QVERIFY(calendrier->dateTextFormat(QDate(2012, 12, 15)).isEmpty());  // a Saturday
    }

    // What the open calendar paints, cell by cell, on the page of May 2013,
    // as its model gives each cell to the view.
    void ceQuiEstPeint() {
        QDateEdit* picker = Selecteur(QStringLiteral("DTP_Fin"));
        Ouvrir(picker, Qt::Key_F4, Qt::NoModifier);
        QCalendarWidget* calendrier = CalendrierOuvert(picker);
        calendrier->setCurrentPage(2013, 5);
        auto* vue = calendrier->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(vue != nullptr);
        const QAbstractItemModel* modele = vue->model();
        // Row 0 holds the day names, from Monday; May 2013 starts on a Wednesday.
        QCOMPARE(modele->data(modele->index(0, 0)).toString(), QStringLiteral("lun."));
        QCOMPARE(modele->data(modele->index(1, 2)).toInt(), 1);
        const auto cellule = [&](int jour) {
            return modele->index(1 + (jour + 1) / 7, (jour + 1) % 7);
        };
        QCOMPARE(modele->data(cellule(1)).toInt(), 1);
        QCOMPARE(modele->data(cellule(31)).toInt(), 31);
        for (int jour = 1; jour <= 31; ++jour) {
            const QDate date(2013, 5, jour);
            const QModelIndex ici = cellule(jour);
            const QString ferie = modele->data(ici, Qt::ToolTipRole).toString();
            const bool dimanche = date.dayOfWeek() == Qt::Sunday;
            const bool rouge = EstRouge(modele->data(ici, Qt::ForegroundRole));
            const bool gras = modele->data(ici, Qt::FontRole).value<QFont>().bold();
            QVERIFY2(rouge == (dimanche || !ferie.isEmpty()) && gras == !ferie.isEmpty(),
                     qPrintable(date.toString(Qt::ISODate)));
        }
        // 1 May, 8 May (a working day here), Ascension, Pentecost and its Monday.
        QCOMPARE(modele->data(cellule(1), Qt::ToolTipRole).toString(),
                 QStringLiteral("Fête du travail"));
        QCOMPARE(modele->data(cellule(8), Qt::ToolTipRole).toString(), QString());
        QCOMPARE(modele->data(cellule(9), Qt::ToolTipRole).toString(), QStringLiteral("Ascension"));
        QCOMPARE(modele->data(cellule(19), Qt::ToolTipRole).toString(),
                 QStringLiteral("Pentecôte"));
        QCOMPARE(modele->data(cellule(20), Qt::ToolTipRole).toString(),
                 QStringLiteral("Lundi de Pentecôte"));
        QVERIFY(!EstRouge(modele->data(cellule(4), Qt::ForegroundRole)));  // Saturday 4 May
        QVERIFY(EstRouge(modele->data(cellule(5), Qt::ForegroundRole)));   // Sunday 5 May
    }

    // From month to month and year to year, the marks follow the page: the
    // holidays of the core for the year shown, and no other year's.
    void lesMarquesSuiventLaPage() {
        QCalendarWidget* calendrier = CalendrierDe(Selecteur(QStringLiteral("DTP_Debut")));
        calendrier->showNextMonth();  // January 2013
        QCOMPARE(calendrier->dateTextFormat(QDate(2013, 4, 1)).toolTip(),
                 QStringLiteral("Lundi de Pâques"));
        calendrier->showNextYear();  // January 2014
        QCOMPARE(calendrier->dateTextFormat(QDate(2014, 4, 20)).toolTip(),
                 QStringLiteral("Pâques"));
        QVERIFY(calendrier->dateTextFormat(QDate(2012, 12, 25)).isEmpty());
        for (int annee : {100, 101, 1582, 1900, 2000, 2012, 2024, 2038, 2285, 9998, 9999}) {
            calendrier->setCurrentPage(annee, annee % 12 + 1);
            const auto dates = ouvrables::FeriesDe(static_cast<ouvrables::Annee>(annee));
            int marques = 0;
            for (std::size_t k = 0; k < dates.size(); ++k) {
                const QTextCharFormat f =
                    calendrier->dateTextFormat(ouvrables::VersQDate(dates[k]));
                QCOMPARE(f.toolTip(), kNoms[static_cast<qsizetype>(k)]);
                QCOMPARE(f.fontWeight(), int(QFont::Bold));
                ++marques;
            }
            QCOMPARE(marques, ouvrables::kNbFeries);
            // The years beyond the one before and the one after carry no marks.
            QVERIFY(calendrier->dateTextFormat(QDate(annee + 2, 12, 25)).isEmpty());
            QVERIFY(calendrier->dateTextFormat(QDate(annee - 2, 12, 25)).isEmpty());
        }
    }
};

QTEST_MAIN(CalendrierTest)
#include "calendrier_test.moc"
