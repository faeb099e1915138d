// The rules of the count in the window: each control, driven as the user
// drives it, gives the report and the total of the report tool run with the
// same options; Label1 and the calendars follow the rules; the rules outlive
// the window, and « Règles par défaut » gives the laid-out window again.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTextCharFormat>
#include <QtTest>
#include <memory>

#include "tests/ui/AidesFenetre.h"
#include "ui/Application.h"

using ouvrables::TF_Princ;

namespace {

// What the report tool writes with these options, line by line.
QStringList SortieDeLOutil(const QStringList& arguments) {
    // The three steps run in order: start, wait for the end, read. The output is complete when it
    // is split, because the process has finished or the wait has run out.
    QProcess outil;
    outil.start(QStringLiteral(OUTIL_RAPPORT), arguments);
    // Sixty seconds at most. A timeout or a non-zero exit code gives a warning and not a failure
    // here; the caller's comparison then runs on whatever was written.
    if (!outil.waitForFinished(60000) || outil.exitCode() != 0)
        qWarning("report tool: %s", outil.readAllStandardError().constData());
    // The split keeps empty parts, so output ending in a newline gives one extra empty string:
    // "a\nb\n" becomes "a", "b", "". One such string is dropped, and blank lines inside the report
    // stay, as they must to match the memo line by line.
    QStringList lignes = QString::fromUtf8(outil.readAllStandardOutput()).split(u'\n');
    if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
    return lignes;
}

// Label1 under the default rules, compared character for character: the double space after "entre"
// and the line holding a single space are part of it. Like the texts in the table below it has
// four lines, but it does not have their wording.
const QString kExplicationParDefaut = QStringLiteral(
    "Calcul des jours ouvrables entre  2 dates incluses\n \n"
    "Les samedi sont ouvrables\n"
    "le lundi de pentecôte est considéré comme férié");

// The style is tested as well as the colour, because a brush of style NoBrush paints nothing even
// if it carries red.
bool EstRouge(const QBrush& pinceau) {
    return pinceau.style() != Qt::NoBrush && pinceau.color() == QColor(Qt::red);
}

}  // namespace

// Each test, and each row of a table, gets its own window from init() and loses it in cleanup().
// The helpers drive the controls by object name through fenetre_, so they also work on a window
// that a test has created itself.
class ReglesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TF_Princ> fenetre_;
    // Texts the window would have shown to the user, gathered here instead. Tests compare the
    // whole list, so an extra message fails them as surely as a missing one.
    QStringList messages_;

    // Looked up at each call and not kept, since a test may replace the window and leave an older
    // pointer dangling.
    QComboBox* Liste(const char* nom) { return Enfant<QComboBox>(*fenetre_, nom); }

    // As the user does: the focus on the list, then the arrow keys.
    void Choisir(const char* nom, int index) {
        // The index must exist in the list: past the last item the Down key moves nothing and the
        // loop would never end. Going from 0 to 3 takes three key presses, so items 1 and 2 are
        // each current for a moment.
        QComboBox* liste = Liste(nom);
        liste->setFocus();
        while (liste->currentIndex() < index) QTest::keyClick(liste, Qt::Key_Down);
        while (liste->currentIndex() > index) QTest::keyClick(liste, Qt::Key_Up);
    }

    // The dialog of that name on screen (one closed may wait for deletion).
    QDialog* Dialogue(const char* nom) {
        // Visibility is what tells the open dialog from a closed one of the same name that is
        // still a child of the window.
        const auto ouvert = [&]() -> QDialog* {
            for (QDialog* d : fenetre_->findChildren<QDialog*>(QLatin1String(nom)))
                if (d->isVisible()) return d;
            return nullptr;
        };
        // qWaitFor runs the event loop while it polls, which lets a dialog opened by a queued
        // event appear. Without one before the timeout, qFatal ends the whole run, so callers need
        // not test for null.
        if (!QTest::qWaitFor([&] { return ouvert() != nullptr; })) qFatal("no dialog %s", nom);
        return ouvert();
    }

    // The dialog must hold a button box with an Ok button. click() does nothing on a disabled
    // button, so an invalid dialog would stay open.
    static void Valider(QDialog* dialogue) {
        dialogue->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    // The Autres jours dialog: `ajoutes` as --ferie writes them, `sans` as --sans.
    void AutresJours(const QStringList& ajoutes, const QStringList& sans) {
        // The click has to return while the dialog is still open, otherwise the lines that fill it
        // in would never be reached.
        QTest::mouseClick(Enfant<QPushButton>(*fenetre_, "Btn_AutresJours"), Qt::LeftButton);
        QDialog* dialogue = Dialogue("DialogueAutresJours");
        for (const QString& jour : ajoutes) {
            // The length tells the two forms apart: "12-26" has 5 characters and comes back every
            // year, "2024-05-10" has 10 and stands for one day.
            const bool chaqueAnnee = jour.size() == 5;
            // A yearly day needs some year to fit in a date picker: "12-26" is entered as
            // 2000-12-26. As 2000 is a leap year, "02-29" would parse too.
            const QDate date = chaqueAnnee
                                   ? QDate::fromString(QStringLiteral("2000-") + jour, Qt::ISODate)
                                   : QDate::fromString(jour, Qt::ISODate);
            Enfant<QDateEdit>(*dialogue, "DE_JourAjoute")->setDate(date);
            // Set for each day, true or false, so that a yearly day does not leave the box ticked
            // for the dated one after it.
            Enfant<QCheckBox>(*dialogue, "CB_ChaqueAnnee")->setChecked(chaqueAnnee);
            QTest::mouseClick(Enfant<QPushButton>(*dialogue, "Btn_Ajouter"), Qt::LeftButton);
        }
        // click() inverts the box and does not set it, so a key given twice, or one already
        // dropped when the dialog opens, would bring the holiday back.
        for (const QString& cle : sans)
            Enfant<QCheckBox>(*dialogue, qPrintable(QStringLiteral("CB_Ferie_") + cle))->click();
        Valider(dialogue);
    }

    // An empty memo gives a list of one empty string, not an empty list, since the split keeps
    // empty parts.
    QStringList Rapport() {
        return Enfant<QPlainTextEdit>(*fenetre_, "Memo1")->toPlainText().split(u'\n');
    }

    void Periode(const QDate& debut, const QDate& fin) {
        Enfant<QDateEdit>(*fenetre_, "DTP_Debut")->setDate(debut);
        Enfant<QDateEdit>(*fenetre_, "DTP_Fin")->setDate(fin);
    }

  private slots:
    void initTestCase() { ouvrables::PreparerApplication(*qApp); }
    // Qt Test calls this before each row, so rules chosen through one row's window are not carried
    // over in that window to the next.
    void init() { fenetre_ = OuvrirFenetre(messages_); }
    void cleanup() { fenetre_.reset(); }

    // Each row gives the same rules twice, once as gestures in the window and once as options of
    // the tool. Both must agree with each other and, where it is given, with the total.
    void leMemeCompteQueLOutil_data() {
        QTest::addColumn<int>("semaine");  // index in CB_Semaine
        QTest::addColumn<int>("feries");   // index in CB_Feries
        QTest::addColumn<QStringList>("ajoutes");
        QTest::addColumn<QStringList>("sans");
        QTest::addColumn<QDate>("debut");
        QTest::addColumn<QDate>("fin");
        // Without the period: the test appends the two dates itself, from the same columns that
        // fill the pickers.
        QTest::addColumn<QStringList>("options");  // the report tool's
        // -1 where no total is stated; the row then relies on the comparison with the tool.
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("explication");
        // 2024 has 262 days from Monday to Friday. Of the eleven legal holidays, 14 July falls on
        // a Sunday and the other ten on weekdays, hence 262 - 10 = 252 in the first row.
        const QDate debut2024(2024, 1, 1), fin2024(2024, 12, 31);
        // Payroll's count: README, and the labour code's eleven days.
        QTest::newRow("ouvrés, légaux, 2024")
            << 1 << 1 << QStringList{} << QStringList{} << debut2024 << fin2024
            << QStringList{"--semaine", "lun-ven", "--feries", "legaux"} << 252
            << "Calcul des jours ouvrés entre 2 dates incluses\nSemaine : du lundi au vendredi\n"
               "Jours fériés : les onze jours fériés légaux\n ";
        // 2025 has 365 days and 52 Sundays, which leaves 313. The eleven legal holidays plus Good
        // Friday and 26 December make 13, none of them on a Sunday: 313 - 13 = 300.
        QTest::newRow("Alsace-Moselle, ouvrables, 2025")
            << 0 << 2 << QStringList{} << QStringList{} << QDate(2025, 1, 1) << QDate(2025, 12, 31)
            << QStringList{"--feries", "alsace-moselle"} << 300
            << "Calcul des jours ouvrables entre 2 dates incluses\nSemaine : du lundi au samedi\n"
               "Jours fériés : Alsace-Moselle\n ";
        // The solidarity day: Whit Monday worked (306 + 1).
        QTest::newRow("les dix sans le lundi de Pentecôte, 2024")
            << 0 << 0 << QStringList{} << QStringList{"lundi-de-pentecote"} << debut2024 << fin2024
            << QStringList{"--sans", "lundi-de-pentecote"} << 307
            << "Calcul des jours ouvrables entre 2 dates incluses\nSemaine : du lundi au samedi\n"
               "Jours fériés : les dix\n1 jour retiré";
        // The bridge after Ascension, Friday 10 May 2024 (252 - 1).
        QTest::newRow("ouvrés, légaux, pont du 10 mai 2024")
            << 1 << 1 << QStringList{"2024-05-10"} << QStringList{} << debut2024 << fin2024
            << QStringList{"--semaine", "lun-ven", "--feries", "legaux", "--ferie", "2024-05-10"}
            << 251
            << "Calcul des jours ouvrés entre 2 dates incluses\nSemaine : du lundi au vendredi\n"
               "Jours fériés : les onze jours fériés légaux\n1 jour ajouté";
        // The period crosses three turns of the year, so the yearly day and the dropped one each
        // apply three times. 26 December falls on a Tuesday, a Thursday and a Friday, and 8 May on
        // a Monday, a Wednesday and a Thursday, so each occurrence matters to the count.
        QTest::newRow("Guyane, 26 décembre chaque année, sans le 8 mai, trois ans")
            << 1 << 5 << QStringList{"12-26"} << QStringList{"victoire-1945"} << QDate(2023, 3, 1)
            << QDate(2026, 2, 28)
            << QStringList{"--semaine", "lun-ven", "--feries", "guyane",
                           "--ferie",   "12-26",   "--sans",   "victoire-1945"}
            << -1
            << "Calcul des jours ouvrés entre 2 dates incluses\nSemaine : du lundi au vendredi\n"
               "Jours fériés : Guyane\n1 jour ajouté, 1 jour retiré";
    }

    void leMemeCompteQueLOutil() {
        QFETCH(int, semaine);
        QFETCH(int, feries);
        QFETCH(QStringList, ajoutes);
        QFETCH(QStringList, sans);
        QFETCH(QDate, debut);
        QFETCH(QDate, fin);
        QFETCH(QStringList, options);
        QFETCH(int, total);
        QFETCH(QString, explication);
        Choisir("CB_Semaine", semaine);
        Choisir("CB_Feries", feries);
        // The dialog stays shut when the row neither adds nor drops a day, so those rows show that
        // the two lists are enough by themselves.
        if (!ajoutes.isEmpty() || !sans.isEmpty()) AutresJours(ajoutes, sans);
        // Read before the computation: the text has to follow the rules as soon as they are
        // chosen, without a press on "Calculer".
        QCOMPARE(Enfant<QLabel>(*fenetre_, "Label1")->text(), explication);
        Periode(debut, fin);
        QTest::mouseClick(Enfant<QPushButton>(*fenetre_, "Btn_Calculer"), Qt::LeftButton);

        // The dates go last, after the options. Appending changes the test's own copy of the row,
        // not the table.
        const QStringList outil =
            SortieDeLOutil(options << debut.toString(Qt::ISODate) << fin.toString(Qt::ISODate));
        QCOMPARE(Rapport(), outil);
        if (total >= 0) QCOMPARE(fenetre_->Compteur().NbJoursTotal(), total);
        // The word depends on the week: "ouvrables" for Monday to Saturday, index 0, and "ouvrés"
        // for Monday to Friday.
        const QString mot = semaine == 0 ? QStringLiteral("ouvrables") : QStringLiteral("ouvrés");
        // Comparing with a list of one element also proves that choosing the rules and the dates
        // showed no message, and that the computation showed exactly one.
        QCOMPARE(messages_, QStringList{QStringLiteral(" ==> Nombre de jours %1 dans la période "
                                                       "choisie : \n      %2 jours")
                                            .arg(mot)
                                            .arg(fenetre_->Compteur().NbJoursTotal())});
        // Label1 stays whole in its place, clear of the pickers.
        auto* label = Enfant<QLabel>(*fenetre_, "Label1");
        // right() is the last pixel inside the label, so being strictly less than the width means
        // that it is not cut off.
        QVERIFY(label->geometry().right() < fenetre_->width());
        QVERIFY(label->geometry().bottom() < Enfant<QDateEdit>(*fenetre_, "DTP_Debut")->y());
    }

    // « Autre… »: seven check boxes, any non-empty set of days.
    void uneAutreSemaine() {
        // End jumps to the last item whatever its index, which spares the test from knowing how
        // many weeks the list offers.
        Enfant<QComboBox>(*fenetre_, "CB_Semaine")->setFocus();
        QTest::keyClick(Liste("CB_Semaine"), Qt::Key_End);  // « Autre… », the last
        QDialog* dialogue = Dialogue("DialogueSemaine");
        QPushButton* ok = dialogue->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // Sunday is left out: the dialog opens on the default week, where it is not ticked, so
        // clearing these six boxes leaves none.
        for (const char* jour : {"lun", "mar", "mer", "jeu", "ven", "sam"})
            Enfant<QCheckBox>(*dialogue, qPrintable(QStringLiteral("CB_Jour_") + jour))
                ->setChecked(false);
        QVERIFY(!ok->isEnabled());  // no day at all
        for (const char* jour : {"mar", "mer", "jeu", "ven", "sam"})
            Enfant<QCheckBox>(*dialogue, qPrintable(QStringLiteral("CB_Jour_") + jour))
                ->setChecked(true);
        QVERIFY(ok->isEnabled());
        ok->click();
        QCOMPARE(fenetre_->Compteur().LesRegles().semaine,
                 ouvrables::Semaine::De({std::chrono::Tuesday, std::chrono::Wednesday,
                                         std::chrono::Thursday, std::chrono::Friday,
                                         std::chrono::Saturday}));
        QCOMPARE(Liste("CB_Semaine")->currentText(), QStringLiteral("Autre : du mardi au samedi"));
        // The first two lines are enough here; the holidays below them did not change. A week
        // other than Monday to Saturday is called "ouvrés", even with Saturday in it.
        QCOMPARE(Enfant<QLabel>(*fenetre_, "Label1")->text().section(u'\n', 0, 1),
                 QStringLiteral("Calcul des jours ouvrés entre 2 dates incluses\n"
                                "Semaine : du mardi au samedi"));
        // A shop open Tuesday to Saturday in May 2024: 23 such days less
        // 1 May (Wednesday) and Ascension (Thursday 9 May), counted by hand.
        Periode(QDate(2024, 5, 1), QDate(2024, 5, 31));
        QTest::mouseClick(Enfant<QPushButton>(*fenetre_, "Btn_Calculer"), Qt::LeftButton);
        // The other holidays of the month take nothing away: Whit Monday, 20 May, is outside this
        // week, and Wednesday 8 May is not in the default set, so it counts as worked.
        QCOMPARE(fenetre_->Compteur().NbJoursTotal(), 21);
        QCOMPARE(Rapport(), SortieDeLOutil({"--semaine", "mar-sam", "2024-05-01", "2024-05-31"}));
        // 2024 starts on a Monday and has 366 days.
        QVERIFY(Rapport().contains(QStringLiteral("53 Lundis dans l'année")));

        // Cancelled, the dialog leaves the week as it was.
        Choisir("CB_Semaine", 0);
        // The list has to be back on another item first. If "Autre" were still current, End would
        // change nothing and no dialog would open.
        QTest::keyClick(Liste("CB_Semaine"), Qt::Key_End);
        dialogue = Dialogue("DialogueSemaine");
        dialogue->reject();
        // The End key had already moved the list to its last item, so a cancelled dialog has to
        // put the former item back as well as keep the rules.
        QCOMPARE(Liste("CB_Semaine")->currentIndex(), 0);
        QVERIFY(fenetre_->Compteur().LesRegles().ParDefaut());
    }

    // What the calendars paint: the weekdays that do not work, the set's
    // holidays less the dropped ones, the added days.
    void lesMarquesSuiventLesRegles() {
        // The same calendar object is read before and after the rules change, which proves that
        // its marks are updated in place.
        QCalendarWidget* calendrier = CalendrierDe(Enfant<QDateEdit>(*fenetre_, "DTP_Debut"));
        calendrier->setCurrentPage(2024, 5);
        QVERIFY(!EstRouge(calendrier->weekdayTextFormat(Qt::Saturday).foreground()));
        QCOMPARE(calendrier->dateTextFormat(QDate(2024, 5, 20)).toolTip(),
                 QStringLiteral("Lundi de Pentecôte"));
        // An empty format is a day without any mark. The default set does not hold 8 May; the
        // legal one chosen below does.
        QVERIFY(calendrier->dateTextFormat(QDate(2024, 5, 8)).isEmpty());

        Choisir("CB_Semaine", 1);
        Choisir("CB_Feries", 1);
        // One day added and one dropped in a single validation, so both effects are visible on the
        // same May page.
        AutresJours({"2024-05-10"}, {"lundi-de-pentecote"});
        QVERIFY(EstRouge(calendrier->weekdayTextFormat(Qt::Saturday).foreground()));
        QVERIFY(EstRouge(calendrier->weekdayTextFormat(Qt::Sunday).foreground()));
        QVERIFY(!EstRouge(calendrier->weekdayTextFormat(Qt::Friday).foreground()));
        // A holiday carries three marks together: its name as tooltip, red and bold.
        const QTextCharFormat huitMai = calendrier->dateTextFormat(QDate(2024, 5, 8));
        QCOMPARE(huitMai.toolTip(), QStringLiteral("Victoire 1945"));
        QVERIFY(EstRouge(huitMai.foreground()));
        QCOMPARE(huitMai.fontWeight(), int(QFont::Bold));
        QCOMPARE(calendrier->dateTextFormat(QDate(2024, 5, 10)).toolTip(),
                 QStringLiteral("Jour férié ajouté"));
        // Dropped: Whit Monday works; Whit Sunday is not in the legal set.
        QVERIFY(calendrier->dateTextFormat(QDate(2024, 5, 20)).isEmpty());
        QVERIFY(calendrier->dateTextFormat(QDate(2024, 5, 19)).isEmpty());
        // The end picker's calendar, made afterwards, follows as well.
        QCalendarWidget* autre = CalendrierDe(Enfant<QDateEdit>(*fenetre_, "DTP_Fin"));
        autre->setCurrentPage(2024, 7);
        QCOMPARE(autre->dateTextFormat(QDate(2024, 7, 14)).toolTip(),
                 QStringLiteral("Fête nationale"));
    }

    // The rules outlive the window; the dates do not.
    void lesReglesSontGardees() {
        // Each of the four stored parts, week, set, added days and dropped days, is moved off its
        // default, so a part that was not saved would show.
        Choisir("CB_Semaine", 1);
        Choisir("CB_Feries", 1);
        AutresJours({"2024-05-10", "06-02"}, {"armistice-1918"});
        Periode(QDate(2020, 1, 1), QDate(2020, 2, 1));
        // A copy and not a reference: the window that owns the rules is destroyed two lines below.
        const ouvrables::Regles choisies = fenetre_->Compteur().LesRegles();
        const QString explication = Enfant<QLabel>(*fenetre_, "Label1")->text();
        fenetre_.reset();

        QSettings reglages(QStringLiteral("jours-ouvrables"), QStringLiteral("jours-ouvrables"));
        // Checked before the values are read: the settings must lie in the tests' own folder, not
        // in those of the user running them.
        QVERIFY(reglages.fileName().startsWith(DossierDesReglages()));
        QCOMPARE(reglages.value(QStringLiteral("regles/semaine")).toString(),
                 QStringLiteral("lun-ven"));
        QCOMPARE(reglages.value(QStringLiteral("regles/feries")).toString(),
                 QStringLiteral("legaux"));
        // Both forms survive as written: a full date for a single day, month and day alone for a
        // yearly one.
        QCOMPARE(reglages.value(QStringLiteral("regles/ajoutes")).toStringList(),
                 (QStringList{"2024-05-10", "06-02"}));
        QCOMPARE(reglages.value(QStringLiteral("regles/sans")).toStringList(),
                 QStringList{"armistice-1918"});

        fenetre_ = std::make_unique<TF_Princ>();  // the next run, settings kept
        // A new window needs its message handler again, as the former one went with the former
        // window.
        fenetre_->RemplacerAfficheurMessage([this](const QString& t) { messages_ << t; });
        fenetre_->show();
        QVERIFY(fenetre_->Compteur().LesRegles() == choisies);
        QCOMPARE(Liste("CB_Semaine")->currentIndex(), 1);
        QCOMPARE(Liste("CB_Feries")->currentText(), QStringLiteral("les onze jours fériés légaux"));
        QCOMPARE(Enfant<QLabel>(*fenetre_, "Label1")->text(), explication);
        // The start picker is back on its initial date although 1 January 2020 was set before the
        // window closed.
        QCOMPARE(Enfant<QDateEdit>(*fenetre_, "DTP_Debut")->date(), QDate(2012, 12, 14));
    }

    // From the lists' context menu and from the Autres jours dialog.
    void reglesParDefaut_data() {
        // An object name: the prefix CB_ means the context menu of that list, anything else the
        // button in the dialog.
        QTest::addColumn<QString>("depuis");
        QTest::newRow("CB_Semaine's menu") << "CB_Semaine";
        QTest::newRow("CB_Feries's menu") << "CB_Feries";
        QTest::newRow("Autres jours") << "DialogueAutresJours";
    }

    void reglesParDefaut() {
        QFETCH(QString, depuis);
        // Both lists and both kinds of day are changed first, so a reset that forgot one of them
        // would leave ParDefaut() false.
        Choisir("CB_Semaine", 1);
        Choisir("CB_Feries", 3);
        AutresJours({"12-24"}, {"noel"});
        QVERIFY(!fenetre_->Compteur().LesRegles().ParDefaut());
        if (depuis.startsWith(QLatin1String("CB_"))) {
            QAction* action = nullptr;
            // The ampersand marks the mnemonic and is not part of the label. text() returns a
            // copy, so removing it leaves the action as it was.
            for (QAction* a : Liste(qPrintable(depuis))->actions())
                if (a->text().remove(u'&') == QStringLiteral("Règles par défaut")) action = a;
            QVERIFY(action != nullptr);
            // With this policy Qt builds the context menu from the widget's actions. Triggering
            // the action would work without it, but the user would have no menu to find it in.
            QCOMPARE(Liste(qPrintable(depuis))->contextMenuPolicy(), Qt::ActionsContextMenu);
            action->trigger();
        } else {
            // Ok is not pressed in this branch: the checks below expect the button to take effect
            // at once.
            QTest::mouseClick(Enfant<QPushButton>(*fenetre_, "Btn_AutresJours"), Qt::LeftButton);
            QTest::mouseClick(
                Enfant<QPushButton>(*Dialogue("DialogueAutresJours"), "Btn_ReglesParDefaut"),
                Qt::LeftButton);
        }
        QVERIFY(fenetre_->Compteur().LesRegles().ParDefaut());
        QCOMPARE(Enfant<QLabel>(*fenetre_, "Label1")->text(), kExplicationParDefaut);
        QCOMPARE(Liste("CB_Semaine")->currentIndex(), 0);
        QCOMPARE(Liste("CB_Feries")->currentText(), QStringLiteral("les dix"));
        // Returning to the defaults empties the stored settings; the default values are not
        // written in place of the old ones.
        QCOMPARE(QSettings(QStringLiteral("jours-ouvrables"), QStringLiteral("jours-ouvrables"))
                     .allKeys(),
                 QStringList{});
        QTest::mouseClick(Enfant<QPushButton>(*fenetre_, "Btn_Calculer"), Qt::LeftButton);
        // The default period, 14 December 2012 to 9 January 2013, has 27 days. Less 4 Sundays,
        // Christmas and New Year's Day, that leaves 21, announced on the last line but one.
        QCOMPARE(Rapport().size(), 45);
        QCOMPARE(Rapport()[43].right(10), QStringLiteral(": 21 jours"));
    }

    // A hand-edited file: what cannot be read is left out, the rest kept.
    void reglagesIllisibles() {
        // The first window goes before the settings are edited, so that it cannot take part in
        // what the next one reads.
        fenetre_.reset();
        {
            // The inner block matters: the destructor of QSettings writes pending changes, so the
            // values are stored before the new window is built.
            QSettings reglages(QStringLiteral("jours-ouvrables"),
                               QStringLiteral("jours-ouvrables"));
            reglages.setValue(QStringLiteral("regles/semaine"), QStringLiteral("lun-dim-xyz"));
            reglages.setValue(QStringLiteral("regles/feries"), QStringLiteral("alsace-moselle"));
            reglages.setValue(QStringLiteral("regles/ajoutes"),
                              QStringList{"02-30", "2024-13-01", "2024-06-10"});
            reglages.setValue(QStringLiteral("regles/sans"),
                              QStringList{"fete-nationale", "nowel"});
        }
        // An expected warning that does not come fails the test, so each rejected entry must be
        // reported by its own text. They are declared before the window is built because they are
        // issued while it reads.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("réglage regles/semaine ignoré.*« lun-dim-xyz »")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("« 02-30 »")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("« 2024-13-01 »")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("« nowel »")));
        fenetre_ = std::make_unique<TF_Princ>();
        const ouvrables::Regles& regles = fenetre_->Compteur().LesRegles();
        // One bad part spoils the whole week text, although it begins with a valid "lun-dim": the
        // default week is used instead.
        QVERIFY(regles.semaine == ouvrables::Semaine::LundiSamedi);
        QVERIFY(regles.feries == ouvrables::EnsembleFeries::AlsaceMoselle);
        // Of the three days, 30 February and month 13 do not exist; 10 June 2024 remains.
        QCOMPARE(regles.ajoutes.size(), std::size_t{1});
        QVERIFY(regles.Sans(ouvrables::CleFerie::FeteNationale));
    }

    // Each control: a French label with its mnemonic, a screen reader's name.
    void nomsEtMnemoniques_data() {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("nom");
        // Stored as int, a type the table already knows, and cast back to Qt::Key when the key is
        // sent.
        QTest::addColumn<int>("lettre");
        QTest::newRow("Semaine") << "CB_Semaine"
                                 << "Semaine" << int(Qt::Key_S);
        QTest::newRow("Jours fériés") << "CB_Feries"
                                      << "Jours fériés" << int(Qt::Key_J);
        QTest::newRow("Autres jours") << "Btn_AutresJours"
                                      << "Autres jours" << int(Qt::Key_A);
        QTest::newRow("Échéance") << "Btn_Echeance"
                                  << "Échéance" << int(Qt::Key_H);
    }

    void nomsEtMnemoniques() {
        QFETCH(QString, controle);
        QFETCH(QString, nom);
        QFETCH(int, lettre);
        // Found as a plain QWidget because the rows mix combo boxes and push buttons.
        auto* w = fenetre_->findChild<QWidget*>(controle);
        QVERIFY(w != nullptr);
        QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), nom);
        QVERIFY(fenetre_->rect().contains(w->geometry()));
        // Under the pickers, left of the buttons.
        QVERIFY(w->y() > Enfant<QDateEdit>(*fenetre_, "DTP_Fin")->geometry().bottom());
        QVERIFY(w->geometry().right() < Enfant<QPushButton>(*fenetre_, "Btn_Calculer")->x());
        // The focus starts elsewhere, so finding it on the list afterwards can be due to nothing
        // but the shortcut.
        Enfant<QDateEdit>(*fenetre_, "DTP_Debut")->setFocus();
        QTest::keyClick(fenetre_.get(), static_cast<Qt::Key>(lettre), Qt::AltModifier);
        if (qobject_cast<QComboBox*>(w) != nullptr) {
            QTRY_VERIFY(w->hasFocus());  // through its label's buddy
        } else {
            const char* dialogue = controle == QLatin1String("Btn_Echeance")
                                       ? "DialogueEcheance"
                                       : "DialogueAutresJours";
            // For a button the mnemonic acts as a click, so the proof is the dialog it opens.
            // Escape closes it again before the window is destroyed.
            QDialog* ouvert = Dialogue(dialogue);
            QTest::keyClick(ouvert, Qt::Key_Escape);
            QTRY_VERIFY(!ouvert->isVisible());
        }
        QVERIFY(messages_.isEmpty());
    }
};

QTEST_MAIN(ReglesTest)
#include "regles_test.moc"
