// The pickers at the ends of their range and under bad input: typed, pasted
// or picked, a picker always holds a valid date of its range, shows that
// date, and the next computation uses it.
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "core/CalendrierOuvrable.h"
#include "tests/ui/AidesFenetre.h"
#include "ui/ConversionDate.h"

using ouvrables::TF_Princ;

// Each test changes a picker in one way, then presses "Calculer" or Tab to make it settle, and
// compares its date, its text and what the window computed. The date range expected throughout is
// 1 January 100 to 31 December 9999.
class SaisieTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TF_Princ> fenetre_;
    QStringList messages_;
    // Both pickers belong to the window. A test that replaces fenetre_ has to fetch again those it
    // uses, or they would point into the destroyed one.
    QDateEdit* debut_ = nullptr;
    QDateEdit* fin_ = nullptr;

    // A real mouse click and not a call to click(): it takes the focus away from the picker, which
    // ends the typing in progress before the count starts.
    void Calculer() {
        QTest::mouseClick(Enfant<QPushButton>(*fenetre_, "Btn_Calculer"), Qt::LeftButton);
    }
    QStringList Rapport() {
        return Enfant<QPlainTextEdit>(*fenetre_, "Memo1")->toPlainText().split(u'\n');
    }

    // Once the user presses "Calculer", the picker holds a date of its range
    // and shows it, and the report and the total follow both pickers.
    void VerifierCoherent(QDateEdit* picker) {
        // The computation comes first because the checks are about the settled state. A failed
        // check leaves this helper but not the test that called it, which goes on to its next line
        // with the failure recorded.
        Calculer();
        QVERIFY(!picker->hasFocus());
        QVERIFY(picker->date().isValid());
        QVERIFY(picker->date() >= QDate(100, 1, 1) && picker->date() <= QDate(9999, 12, 31));
        // Guards against a text left as typed while the date behind it is another one.
        QCOMPARE(picker->text(), picker->date().toString(picker->displayFormat()));
        const QStringList lignes = Rapport();
        QCOMPARE(lignes[1], debut_->text());
        QCOMPARE(lignes[2], fin_->text());
        // The expected total comes straight from the core function, on the dates the pickers hold,
        // so it does not depend on how the window passes them on.
        QCOMPARE(fenetre_->Compteur().NbJoursTotal(),
                 ouvrables::NombreJoursOuvrables(ouvrables::VersDate(debut_->date()),
                                                 ouvrables::VersDate(fin_->date())));
    }

  private slots:
    void init() {
        fenetre_ = OuvrirFenetre(messages_);
        debut_ = Enfant<QDateEdit>(*fenetre_, "DTP_Debut");
        fin_ = Enfant<QDateEdit>(*fenetre_, "DTP_Fin");
    }

    // The locale is shared by the whole process. It is set back after each test, even a failed
    // one, so that the next window shows its dates in the French order.
    void cleanup() {
        fenetre_.reset();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }

    void auxBoutsDeLaPlage() {
        debut_->setDate(QDate(100, 1, 1));
        fin_->setDate(QDate(9999, 12, 31));
        Calculer();
        const QStringList lignes = Rapport();
        QCOMPARE(lignes[1], QStringLiteral("01/01/0100"));
        QCOMPARE(lignes[2], QStringLiteral("31/12/9999"));
        // The year is written as a plain number in this line, while the pickers pad it to four
        // digits: 100 here, 0100 above.
        QCOMPARE(lignes[4], QStringLiteral(" ** Calcul année : 100"));
        // Counted day by day by a separate script.
        QCOMPARE(fenetre_->Compteur().NbJoursTotal(), 3027363);
        QCOMPARE(messages_.last(),
                 QStringLiteral(" ==> Nombre de jours ouvrables dans la période choisie : \n"
                                "      3027363 jours"));
    }

    void finAvantDebutDeSiecles() {
        // With the start after the end the count is zero, not negative, and the report shrinks to
        // 7 lines with the total on the sixth.
        debut_->setDate(QDate(9999, 12, 31));
        fin_->setDate(QDate(100, 1, 1));
        Calculer();
        QCOMPARE(Rapport().size(), 7);
        QCOMPARE(
            Rapport()[5],
            QStringLiteral(" ==> Nombre de jours ouvrables dans la période choisie : 0 jours"));
        QCOMPARE(messages_.last(),
                 QStringLiteral(" ==> Nombre de jours ouvrables dans la période choisie : \n"
                                "      0 jours"));
    }

    void horsDeLaPlageParProgramme() {
        // One day outside at each end. The checks ask for a date within the range and leave open
        // which one.
        debut_->setDate(QDate(99, 12, 31));
        fin_->setDate(QDate(10000, 1, 1));
        QVERIFY(debut_->date() >= QDate(100, 1, 1));
        QVERIFY(fin_->date() <= QDate(9999, 12, 31));
        VerifierCoherent(debut_);
    }

    void horsDeLaPlageAuCalendrier() {
        for (QDateEdit* picker : {debut_, fin_}) {
            QCalendarWidget* calendrier = picker->calendarWidget();
            // The popup calendar must carry the same limits as its picker, otherwise the user
            // could click on a day that the picker refuses.
            QCOMPARE(calendrier->minimumDate(), QDate(100, 1, 1));
            QCOMPARE(calendrier->maximumDate(), QDate(9999, 12, 31));
            calendrier->setSelectedDate(QDate(50, 6, 1));
            QVERIFY(calendrier->selectedDate() >= QDate(100, 1, 1));
        }
        VerifierCoherent(debut_);
    }

    void horsDeLaPlageAuClavier_data() {
        QTest::addColumn<QDate>("depart");
        // Kept as int so that the enum needs no registration with the table; the test casts it
        // back.
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("frappe");
        QTest::newRow("year 0099") << QDate(100, 1, 1) << int(QDateTimeEdit::YearSection) << "0099";
        QTest::newRow("year 0000") << QDate(100, 1, 1) << int(QDateTimeEdit::YearSection) << "0000";
        // "3" is taken as the day, then "1" as the month: 3 January.
        QTest::newRow("day 31 in February")
            << QDate(2013, 2, 14) << int(QDateTimeEdit::DaySection) << "31";
        // Neither a day 00 nor a month 13 exists. These rows fix no resulting date; the picker
        // just has to end up coherent.
        QTest::newRow("day 00") << QDate(2013, 2, 14) << int(QDateTimeEdit::DaySection) << "00";
        QTest::newRow("month 13") << QDate(2013, 2, 14) << int(QDateTimeEdit::MonthSection) << "13";
        QTest::newRow("letters") << QDate(2013, 2, 14) << int(QDateTimeEdit::DaySection) << "ab";
    }

    void horsDeLaPlageAuClavier() {
        QFETCH(QDate, depart);
        QFETCH(int, section);
        QFETCH(QString, frappe);
        debut_->setDate(depart);
        debut_->setFocus();
        // The selected section receives the keys, and typing replaces its content, so each row
        // aims at one field of a known date.
        debut_->setSelectedSection(static_cast<QDateTimeEdit::Section>(section));
        QTest::keyClicks(debut_, frappe);
        VerifierCoherent(debut_);
        // A step down from the first day stays on it.
        debut_->setDate(QDate(100, 1, 1));
        // The focus went to the button during the check above, so it has to be given back before
        // the next key.
        debut_->setFocus();
        debut_->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClick(debut_, Qt::Key_Down);
        QCOMPARE(debut_->date(), QDate(100, 1, 1));
    }

    void collerDuTexte_data() {
        QTest::addColumn<QString>("texte");
        QTest::newRow("ISO date") << "2012-12-14";
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("impossible date") << "31/02/2013";  // becomes 28/02/2013
        QTest::newRow("year beyond the range") << "01/01/10000";
        QTest::newRow("year before the range") << "31/12/0099";
        QTest::newRow("valid date") << "15/08/2013";
    }

    void collerDuTexte() {
        QFETCH(QString, texte);
        // The paste goes through the real clipboard and Ctrl+V, with all the text selected, so the
        // pasted text replaces the whole date and not one field.
        QGuiApplication::clipboard()->setText(texte);
        fin_->setFocus();
        fin_->selectAll();
        QTest::keyClick(fin_, Qt::Key_V, Qt::ControlModifier);
        VerifierCoherent(fin_);
        // The valid date is the one row with a required result. For the others any date of the
        // range will do, provided that the text, the report and the total agree with it.
        if (texte == QStringLiteral("15/08/2013")) QCOMPARE(fin_->date(), QDate(2013, 8, 15));
    }

    // Typed as the picker shows it, or with another separator: each separator
    // moves to the next field of the same picker, after one digit or two.
    // The fields are the pattern's, in its order (month first under en_US).
    void taperUneDate_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("frappe");
        QTest::addColumn<QDate>("attendue");
        const QLocale fr(QLocale::French, QLocale::France);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QDate premierMai(2024, 5, 1);
        QTest::newRow("fr_FR 01/05/2024") << fr << "01/05/2024" << premierMai;
        QTest::newRow("fr_FR 1/5/2024") << fr << "1/5/2024" << premierMai;
        QTest::newRow("fr_FR 1.5.2024") << fr << "1.5.2024" << premierMai;
        QTest::newRow("fr_FR 1-5-2024") << fr << "1-5-2024" << premierMai;
        QTest::newRow("fr_FR 1 5 2024") << fr << "1 5 2024" << premierMai;
        QTest::newRow("fr_FR 01/5/2024") << fr << "01/5/2024" << premierMai;
        QTest::newRow("en_US 05/01/2024") << us << "05/01/2024" << premierMai;
        QTest::newRow("en_US 5/1/2024") << us << "5/1/2024" << premierMai;
        // The same keys as the second French row, but the month comes first here: 5 January, not 1
        // May.
        QTest::newRow("en_US 1/5/2024") << us << "1/5/2024" << QDate(2024, 1, 5);
        QTest::newRow("en_US 01/05/2024") << us << "01/05/2024" << QDate(2024, 1, 5);
        QTest::newRow("en_US 5.1.2024") << us << "5.1.2024" << premierMai;
    }

    void taperUneDate() {
        QFETCH(QLocale, locale);
        QFETCH(QString, frappe);
        QFETCH(QDate, attendue);
        // The locale is changed between two windows, because the pickers take their pattern from
        // the default locale when they are built. The window made by init() still has the French
        // one.
        fenetre_.reset();
        QLocale::setDefault(locale);
        fenetre_ = std::make_unique<TF_Princ>();
        fenetre_->RemplacerAfficheurMessage([this](const QString& t) { messages_ << t; });
        fenetre_->show();
        QApplication::setActiveWindow(fenetre_.get());
        QVERIFY(QTest::qWaitForWindowActive(fenetre_.get()));
        debut_ = Enfant<QDateEdit>(*fenetre_, "DTP_Debut");
        fin_ = Enfant<QDateEdit>(*fenetre_, "DTP_Fin");
        // Kept to prove that no digit ran over into the end picker when a separator was typed.
        const QDate finAvant = fin_->date();
        // Right after start, the focus on the start picker's first field.
        QVERIFY(debut_->hasFocus());
        // The keys go to whichever widget has the focus, as with a real keyboard. Sent to debut_
        // directly, they would hide a separator that moves the focus away.
        QTest::keyClicks(QApplication::focusWidget(), frappe);
        QVERIFY2(debut_->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(debut_->date(), attendue);
        QCOMPARE(fin_->date(), finAvant);
        QVERIFY(fin_->hasFocus());  // Tab, not a separator, leaves the picker
        // The window already knows the new date once the picker is left, before any computation;
        // the empty message list below confirms that none took place.
        QCOMPARE(fenetre_->Compteur().DateDebut(), ouvrables::VersDate(attendue));
        QVERIFY(messages_.isEmpty());
    }

    // Pasted whole, with the pattern's separator or another.
    void taperSurToutLeTexte() {
        // With everything selected, the first digit must start again at the first field and the
        // separators must still lead through the other two.
        debut_->setFocus();
        QTest::keyClick(debut_, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(debut_, "01/05/2024");
        QTest::keyClick(debut_, Qt::Key_Tab);
        QCOMPARE(debut_->date(), QDate(2024, 5, 1));
    }

    void collerUneDate_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QDate>("attendue");
        const QLocale fr(QLocale::French, QLocale::France);
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QDate premierMai(2024, 5, 1);
        QTest::newRow("fr_FR 01/05/2024") << fr << "01/05/2024" << premierMai;
        QTest::newRow("fr_FR 1/5/2024") << fr << "1/5/2024" << premierMai;
        QTest::newRow("fr_FR 1.5.2024") << fr << "1.5.2024" << premierMai;
        // The German pattern separates with dots, so this row pastes a separator that is not the
        // pattern's; the order, day first, is still the German one.
        QTest::newRow("de_DE 1/5/2024") << de << "1/5/2024" << premierMai;
        QTest::newRow("en_US 5/1/2024") << us << "5/1/2024" << premierMai;
        QTest::newRow("en_US 05-01-2024") << us << "05-01-2024" << premierMai;
        QTest::newRow("en_US 1/5/2024") << us << "1/5/2024" << QDate(2024, 1, 5);
    }

    void collerUneDate() {
        QFETCH(QLocale, locale);
        QFETCH(QString, texte);
        QFETCH(QDate, attendue);
        fenetre_.reset();
        QLocale::setDefault(locale);
        fenetre_ = std::make_unique<TF_Princ>();
        // No message handler is installed here, since the test never presses "Calculer".
        fenetre_->show();
        QApplication::setActiveWindow(fenetre_.get());
        QVERIFY(QTest::qWaitForWindowActive(fenetre_.get()));
        fin_ = Enfant<QDateEdit>(*fenetre_, "DTP_Fin");
        QGuiApplication::clipboard()->setText(texte);
        fin_->setFocus();
        fin_->selectAll();
        QTest::keyClick(fin_, Qt::Key_V, Qt::ControlModifier);
        // Leaving the picker settles the pasted text, so the date and the text are compared after
        // the Tab.
        QTest::keyClick(fin_, Qt::Key_Tab);
        QCOMPARE(fin_->date(), attendue);
        QCOMPARE(fin_->text(), attendue.toString(fin_->displayFormat()));
    }

    // Over a picker without the focus, the wheel changes nothing; once it has
    // the focus, a notch up is a day later on the day field.
    void laMoletteSeulementAvecLeFocus() {
        // One notch upwards is 120 in Qt's units, eighths of a degree. The event is sent straight
        // to the widget, whether it has the focus or not.
        const auto cran = [](QWidget* sous) {
            const QPointF ici = sous->rect().center();
            QWheelEvent molette(ici, sous->mapToGlobal(ici), QPoint(), QPoint(0, 120), Qt::NoButton,
                                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(sous, &molette);
        };
        debut_->setFocus();
        // Three notches would make it 12 January if the picker reacted; it must stay on its
        // initial 9 January 2013 and must not take the focus either.
        for (int i = 0; i < 3; ++i) cran(fin_);
        QCOMPARE(fin_->date(), QDate(2013, 1, 9));
        QVERIFY(debut_->hasFocus());
        auto* semaine = fenetre_->findChild<QWidget*>(QStringLiteral("CB_Semaine"));
        cran(semaine);
        QVERIFY(fenetre_->Compteur().LesRegles().ParDefaut());
        fin_->setFocus();
        // The wheel steps the current section, so the day is selected first: 9 becomes 10.
        fin_->setSelectedSection(QDateTimeEdit::DaySection);
        cran(fin_);
        QCOMPARE(fin_->date(), QDate(2013, 1, 10));
    }

    void memesChiffresApresChangementDeFuseau() {
        Calculer();
        const QStringList avant = Rapport();
        // A null result means that the variable was not set, which is not the same as set but
        // empty. The end of the test relies on this to restore the exact state.
        const QByteArray ancien = qgetenv("TZ");
        // Zones on both sides of the date line, from 14 hours ahead of UTC to 10 behind in winter.
        // A date converted through local time could slip by a day between them.
        for (const char* fuseau : {"Pacific/Apia", "Pacific/Kiritimati", "America/Adak"}) {
            qputenv("TZ", fuseau);
            // The C library reads TZ again at this call; changing the variable alone might have no
            // effect.
            tzset();
            Calculer();
            QCOMPARE(Rapport(), avant);
        }
        if (ancien.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", ancien);
        tzset();
        // One computation before the loop and one for each of the three zones, all with the same
        // text.
        QCOMPARE(messages_.size(), 4);
        QVERIFY(messages_.count(messages_.first()) == 4);
    }
};

QTEST_MAIN(SaisieTest)
#include "saisie_test.moc"
