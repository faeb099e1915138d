// The deadline dialog: the date N working days after another under the
// window's rules, as the report tool's --ajouter gives it; opened with
// Ctrl+E, followed as the date and N change, copied, closed with Escape.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <memory>

#include "tests/ui/AidesFenetre.h"
#include "ui/Application.h"

using ouvrables::TF_Princ;

namespace {

// The report tool's deadline, dd/MM/yyyy as the window writes it under
// fr_FR; empty when it refuses (out of the calendar).
QString EcheanceDeLOutil(int n, const QDate& date, const QStringList& options) {
    // Runs the tool to its end for each call and reads its result as the reference for the dialog.
    // A non-zero exit code becomes an empty string, which commeLOutil takes as "out of the
    // calendar"; trimmed() drops the line's end.
    QProcess outil;
    outil.start(QStringLiteral(OUTIL_RAPPORT),
                QStringList{"--ajouter", QString::number(n), date.toString(Qt::ISODate), "--format",
                            "dd/MM/yyyy"}
                    << options);
    outil.waitForFinished(60000);
    return outil.exitCode() == 0 ? QString::fromUtf8(outil.readAllStandardOutput()).trimmed()
                                 : QString();
}

}  // namespace

// Each test, and each data row, gets its own window from init(), so rules or dates set by one row
// do not reach the next. The dialog is looked up as a child of that window and goes away with it.
class EcheanceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TF_Princ> fenetre_;
    QStringList messages_;

    // Sends the shortcut to the window itself, then finds the dialog by its object name. qFatal
    // ends the whole run, because a QVERIFY in a helper would only leave the helper, and the
    // caller would go on with a null dialog.
    QDialog* Ouvrir() {
        QTest::keyClick(fenetre_.get(), Qt::Key_E, Qt::ControlModifier);
        auto* dialogue = fenetre_->findChild<QDialog*>(QStringLiteral("DialogueEcheance"));
        if (dialogue == nullptr || !dialogue->isVisible()) qFatal("no deadline dialog");
        return dialogue;
    }

  private slots:
    void initTestCase() { ouvrables::PreparerApplication(*qApp); }

    // Ctrl+E from the focused field, which may claim the keys for itself as
    // a line edit does under X11 ("end of line"): the dialog opens all the
    // same, from the pickers, where the focus is at start, and the report.
    void depuisLeChampQuiALeFocus_data() {
        QTest::addColumn<QString>("champ");
        QTest::newRow("start picker") << QStringLiteral("DTP_Debut");
        QTest::newRow("end picker") << QStringLiteral("DTP_Fin");
        QTest::newRow("report") << QStringLiteral("Memo1");
    }
    void depuisLeChampQuiALeFocus() {
        QFETCH(QString, champ);
        auto* widget = fenetre_->findChild<QWidget*>(champ);
        QVERIFY(widget != nullptr);
        // Accepting ShortcutOverride tells Qt that the field wants the key, so it comes as a plain
        // key press instead of firing the shortcut. Returning false still lets the event go on to
        // the field.
        struct Gourmand : QObject {
            bool eventFilter(QObject*, QEvent* evenement) override {
                if (evenement->type() == QEvent::ShortcutOverride) evenement->accept();
                return false;
            }
        } gourmand;
        // Qt runs the filter installed last first, so this one sees the event before filters
        // already on the field.
        widget->installEventFilter(&gourmand);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_E, Qt::ControlModifier);
        auto* dialogue = fenetre_->findChild<QDialog*>(QStringLiteral("DialogueEcheance"));
        QVERIFY(dialogue != nullptr && dialogue->isVisible());
        // The filter is a local object, whereas the field lives on until cleanup().
        widget->removeEventFilter(&gourmand);
    }
    void init() { fenetre_ = OuvrirFenetre(messages_); }
    void cleanup() { fenetre_.reset(); }

    void commeLOutil_data() {
        QTest::addColumn<int>("semaine");  // index in CB_Semaine
        QTest::addColumn<int>("feries");   // index in CB_Feries
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("attendu");
        // The combo indexes set the window's rules and the options set the tool's, so each row
        // must describe the same rules twice. First row: 29 and 30 April, 2, 5, 6, 7, 9, 12, 13
        // and 14 May make ten days, without the weekends and the two holidays.
        const QStringList ouvresLegaux{"--semaine", "lun-ven", "--feries", "legaux"};
        // README: past 1 and 8 May.
        QTest::newRow("10 ouvrés after Monday 28/04/2025")
            << 1 << 1 << ouvresLegaux << QDate(2025, 4, 28) << 10 << "14/05/2025";
        QTest::newRow("1 ouvrable before 02/05/2024, past 1 May")
            << 0 << 0 << QStringList{} << QDate(2024, 5, 2) << -1 << "30/04/2024";
        QTest::newRow("0: the date itself, a Sunday")
            << 0 << 0 << QStringList{} << QDate(2024, 5, 5) << 0 << "05/05/2024";
        QTest::newRow("1 after a Saturday, ouvrés")
            << 1 << 1 << ouvresLegaux << QDate(2024, 5, 4) << 1 << "06/05/2024";
        // 25 and 26 December are both holidays here; Saturday 27 is the first day, Sunday 28 is
        // skipped and Monday 29 is the second.
        QTest::newRow("Alsace-Moselle, over Christmas")
            << 0 << 2 << QStringList{"--feries", "alsace-moselle"} << QDate(2025, 12, 24) << 2
            << "29/12/2025";
        // An empty last column means no figure written by hand: the row compares the dialog with
        // the tool alone.
        QTest::newRow("3,000,000 back from 31/12/9999")
            << 0 << 0 << QStringList{} << QDate(9999, 12, 31) << -3'000'000 << "";
        QTest::newRow("4,000,000 after 01/01/0100, ouvrés")
            << 1 << 1 << ouvresLegaux << QDate(100, 1, 1) << 2'000'000 << "";
        // Only 30 days follow 1 December 9999 and some are Sundays, so thirty working days cannot
        // fit before the calendar ends.
        QTest::newRow("past the end") << 0 << 0 << QStringList{} << QDate(9999, 12, 1) << 30
                                      << "hors du calendrier : après le 31/12/9999";
        QTest::newRow("before the start")
            << 1 << 1 << ouvresLegaux << QDate(100, 1, 1) << -4'000'000
            << "hors du calendrier : avant le 01/01/0001";
    }

    void commeLOutil() {
        QFETCH(int, semaine);
        QFETCH(int, feries);
        QFETCH(QStringList, options);
        QFETCH(QDate, date);
        QFETCH(int, n);
        QFETCH(QString, attendu);
        Enfant<QComboBox>(*fenetre_, "CB_Semaine")->setCurrentIndex(semaine);
        // Setting the index from code does not emit activated(), which Qt keeps for a choice made
        // by the user, so the test emits it itself once the index is in place.
        Q_EMIT Enfant<QComboBox>(*fenetre_, "CB_Semaine")->activated(semaine);
        Enfant<QComboBox>(*fenetre_, "CB_Feries")->setCurrentIndex(feries);
        Q_EMIT Enfant<QComboBox>(*fenetre_, "CB_Feries")->activated(feries);
        // Set before the dialog opens, since the dialog takes its first date from this picker.
        Enfant<QDateEdit>(*fenetre_, "DTP_Debut")->setDate(date);
        QDialog* dialogue = Ouvrir();
        // The start picker's date by default.
        QCOMPARE(Enfant<QDateEdit>(*dialogue, "DE_Depart")->date(), date);
        Enfant<QSpinBox>(*dialogue, "SB_Jours")->setValue(n);
        const QString resultat = Enfant<QLineEdit>(*dialogue, "LE_Echeance")->text();
        const QString outil = EcheanceDeLOutil(n, date, options);
        // The tool refuses where the dialog writes a sentence, so only the sentence's beginning
        // can be checked against the tool; the full wording is left to the rows that give it.
        if (outil.isEmpty()) {
            QVERIFY2(resultat.startsWith(QStringLiteral("hors du calendrier")),
                     qPrintable(resultat));
        } else {
            QCOMPARE(resultat, outil);
        }
        // A fixed answer as well, so that a mistake made alike by the tool and the window still
        // shows.
        if (!attendu.isEmpty()) QCOMPARE(resultat, attendu);
    }

    // The result follows N and the date at once, and is copied.
    void suitEtSeCopie() {
        QDialog* dialogue = Ouvrir();
        auto* jours = Enfant<QSpinBox>(*dialogue, "SB_Jours");
        auto* depart = Enfant<QDateEdit>(*dialogue, "DE_Depart");
        auto* resultat = Enfant<QLineEdit>(*dialogue, "LE_Echeance");
        QCOMPARE(jours->minimum(), -4'000'000);
        QCOMPARE(jours->maximum(), 4'000'000);
        QVERIFY(resultat->isReadOnly());
        // Ten days, Monday to Saturday: 2, 3, 4, 6, 7, 8, 10, 11, 13 and 14 May. 1 May and
        // Ascension, 9 May, are skipped, but 8 May counts under the holidays selected at start.
        depart->setDate(QDate(2024, 4, 30));
        jours->setFocus();
        // Selected so that the typed digits replace the value instead of joining it. No Return
        // follows: the result must change as the digits come in.
        jours->selectAll();
        QTest::keyClicks(jours, QStringLiteral("10"));
        QCOMPARE(resultat->text(), QStringLiteral("14/05/2024"));  // README's --lot example
        QTest::keyClick(jours, Qt::Key_Up);
        QCOMPARE(resultat->text(), QStringLiteral("15/05/2024"));
        depart->setDate(QDate(2024, 5, 2));
        QCOMPARE(resultat->text(), QStringLiteral("16/05/2024"));
        QTest::mouseClick(Enfant<QPushButton>(*dialogue, "Btn_CopierEcheance"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("16/05/2024"));
        // Rules changed meanwhile apply at once.
        Enfant<QComboBox>(*fenetre_, "CB_Semaine")->setCurrentIndex(1);
        // The dialog stays open. Eleven days after 2 May, now without Saturdays: 3, 6, 7, 8, 10,
        // 13, 14, 15, 16, 17 and, past Whit Monday, 21 May.
        Q_EMIT Enfant<QComboBox>(*fenetre_, "CB_Semaine")->activated(1);
        QCOMPARE(resultat->text(), QStringLiteral("21/05/2024"));  // Ascension, Whit Monday
    }

    void seFermeAuClavier_data() {
        QTest::addColumn<int>("touche");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }

    void seFermeAuClavier() {
        QFETCH(int, touche);
        QDialog* dialogue = Ouvrir();
        // The key below goes to the application's focus widget, which is the dialog's only once
        // the dialog is the active window.
        QTRY_VERIFY(QApplication::activeWindow() == dialogue);
        auto* jours = Enfant<QSpinBox>(*dialogue, "SB_Jours");
        jours->setFocus();
        // Sent to the spin box rather than the dialog, so the key has to get past the field being
        // edited to close anything.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(touche));
        QTRY_VERIFY(!dialogue->isVisible());
        QVERIFY(messages_.isEmpty());
    }
};

QTEST_MAIN(EcheanceTest)
#include "echeance_test.moc"
