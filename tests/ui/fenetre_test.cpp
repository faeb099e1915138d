// The main window, driven through its widgets (offscreen).
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "tests/ui/AidesFenetre.h"
#include "ui/Application.h"
#include "ui/MotifLocale.h"
#include "ui/Princ.h"

using ouvrables::TF_Princ;

namespace {

// The message of the window's initial period, as the box shows it.
const QString kMessageInitial =
    QStringLiteral(" ==> Nombre de jours ouvrables dans la période choisie : \n      21 jours");

// The named widget that holds the focus (a picker's inner line edit counts
// as the picker).
QString NomDuFocus() {
    // Climbs from the focused widget to the first ancestor with a name of its own; Qt's inner
    // parts carry names in "qt_" and are passed over. Without any focus the result is an empty
    // string.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return {};
}

// One entry per line, blank lines included, so the indexes used by the tests are the report's line
// numbers from 0. An empty report gives a list of one empty string, not an empty list.
QStringList LignesDuRapport(QWidget& fenetre) {
    return Enfant<QPlainTextEdit>(fenetre, "Memo1")->toPlainText().split(u'\n');
}

// The entries of the context menu that a right click on `cible` opens, as
// they read: without their mnemonic's "&" and their shortcut.
QStringList MenuContextuel(QWidget* cible) {
    QStringList entrees;
    // Set once the entries are taken: lire can be called both by the timer and directly, and must
    // not add them twice.
    bool lu = false;
    // The menu may be run in its own loop (a picker's) or just shown (the
    // report's): it is read once shown, either way.
    const auto lire = [&] {
        // No popup yet is not an error: the other call, or the wait at the end, gets its chance
        // later.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || lu) return;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) entrees << action->text().section(u'\t', 0, 0).remove(u'&');
        lu = true;
        // Closing also ends the loop of a menu run in its own loop; without it sendEvent below
        // would not return.
        menu->close();
    };
    QObject garde;  // drops the timer if the menu was read without it
    // Armed before the event is sent, because a menu that runs its own loop keeps control inside
    // sendEvent and only a timer can reach it there.
    QTimer::singleShot(0, &garde, lire);
    const QPoint ici = cible->rect().center();
    QContextMenuEvent clic(QContextMenuEvent::Mouse, ici, cible->mapToGlobal(ici));
    QApplication::sendEvent(cible, &clic);
    // For a menu that is only shown, sendEvent has already returned and the popup can be read at
    // once.
    lire();
    // Runs the event loop until the menu has been read. If none comes, the warning is logged and
    // the empty list makes the caller's checks fail.
    if (!QTest::qWaitFor([&] { return lu; })) qWarning("no context menu");
    return entrees;
}

// The name of the font a widget is drawn with, once the system has matched it.
QString PoliceReelle(const QWidget& w) {
    // QFont holds the families asked for, QFontInfo the one found on this system. Comparing the
    // latter shows whether two widgets really look alike.
    return QFontInfo(w.font()).family();
}

}  // namespace

// init() gives each test and each data row a new window whose messages go to messages_ instead of
// a box, so a click on Btn_Calculer returns at once. Tests about the box itself build a second
// TF_Princ, whose box is real and has to be closed from a timer.
class FenetreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TF_Princ> fenetre_;
    // Filled by the window opened in init(), one entry per calculation; tests use its size to tell
    // how often a calculation ran.
    QStringList messages_;

    // A real mouse click at the button's centre rather than a call to its slot, so a disabled
    // button would do nothing.
    void Cliquer(const char* bouton) {
        QTest::mouseClick(Enfant<QPushButton>(*fenetre_, bouton), Qt::LeftButton);
    }

  private slots:
    // As the program's entry does: the window's font for the whole
    // application, Qt's texts in French.
    void initTestCase() { ouvrables::PreparerApplication(*qApp); }

    void init() { fenetre_ = OuvrirFenetre(messages_); }

    void cleanup() { fenetre_.reset(); }

    void etatInitial() {
        QCOMPARE(fenetre_->windowTitle(), QStringLiteral("Calcul du nombre de jours ouvrables"));
        QCOMPARE(fenetre_->objectName(), QStringLiteral("F_Princ"));
        QVERIFY(!fenetre_->windowIcon().isNull());
        QCOMPARE(Enfant<QDateEdit>(*fenetre_, "DTP_Debut")->date(), QDate(2012, 12, 14));
        QCOMPARE(Enfant<QDateEdit>(*fenetre_, "DTP_Fin")->date(), QDate(2013, 1, 9));
        QCOMPARE(Enfant<QDateEdit>(*fenetre_, "DTP_Debut")->text(), QStringLiteral("14/12/2012"));
        QVERIFY(Enfant<QDateEdit>(*fenetre_, "DTP_Fin")->calendarPopup());
        QVERIFY(Enfant<QPlainTextEdit>(*fenetre_, "Memo1")->toPlainText().isEmpty());
        // The report starts empty but can be typed in; texteSaisiRemplaceEtDeuxCalculs depends on
        // this.
        QVERIFY(!Enfant<QPlainTextEdit>(*fenetre_, "Memo1")->isReadOnly());
        QCOMPARE(Enfant<QLabel>(*fenetre_, "Label1")->text(),
                 QStringLiteral("Calcul des jours ouvrables entre  2 dates incluses\n \n"
                                "Les samedi sont ouvrables\n"
                                "le lundi de pentecôte est considéré comme férié"));
        QVERIFY(Enfant<QLabel>(*fenetre_, "Label1")->font().bold());
        // The buddy is the widget that a label's mnemonic moves the focus to, and it ties the
        // label to its picker for assistive tools.
        QCOMPARE(Enfant<QLabel>(*fenetre_, "L_DateDebut")->buddy(),
                 Enfant<QDateEdit>(*fenetre_, "DTP_Debut"));
        QCOMPARE(Enfant<QLabel>(*fenetre_, "L_DateFin")->buddy(),
                 Enfant<QDateEdit>(*fenetre_, "DTP_Fin"));
        // What a screen reader says of each picker.
        QCOMPARE(QAccessible::queryAccessibleInterface(Enfant<QDateEdit>(*fenetre_, "DTP_Debut"))
                     ->text(QAccessible::Name),
                 QStringLiteral("Date de début de période"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Enfant<QDateEdit>(*fenetre_, "DTP_Fin"))
                     ->text(QAccessible::Name),
                 QStringLiteral("Date de fin de période"));
        // With neither property set, Return pressed in another field of the window does not press
        // one of these buttons.
        for (const char* nom : {"Btn_Calculer", "Btn_ClearMemo", "Btn_Fermer"}) {
            QVERIFY(!Enfant<QPushButton>(*fenetre_, nom)->isDefault());
            QVERIFY(!Enfant<QPushButton>(*fenetre_, nom)->autoDefault());
        }
    }

    void geometrie_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QRect>("attendu");
        QTest::newRow("Memo1") << "Memo1" << QRect(8, 8, 329, 265);
        QTest::newRow("DTP_Debut") << "DTP_Debut" << QRect(531, 119, 186, 21);
        QTest::newRow("DTP_Fin") << "DTP_Fin" << QRect(531, 151, 186, 21);
        QTest::newRow("Btn_Calculer") << "Btn_Calculer" << QRect(616, 188, 100, 21);
        QTest::newRow("Btn_ClearMemo") << "Btn_ClearMemo" << QRect(616, 220, 100, 21);
        QTest::newRow("Btn_Fermer") << "Btn_Fermer" << QRect(616, 250, 100, 21);
        // Labels size themselves to their text: only their corner is fixed.
        QTest::newRow("Label1") << "Label1" << QRect(384, 24, 0, 0);
        QTest::newRow("L_DateDebut") << "L_DateDebut" << QRect(384, 123, 0, 0);
        QTest::newRow("L_DateFin") << "L_DateFin" << QRect(384, 154, 0, 0);
    }

    // Handles two kinds of row: a full rectangle is compared whole, while a rectangle of size 0 by
    // 0 gives only the corner to check.
    void geometrie() {
        QFETCH(QString, nom);
        QFETCH(QRect, attendu);
        auto* w = fenetre_->findChild<QWidget*>(nom);
        QVERIFY(w != nullptr);
        if (attendu.isEmpty()) {
            QCOMPARE(w->pos(), attendu.topLeft());
            auto* libelle = qobject_cast<QLabel*>(w);
            // A label's width depends on the font, so it is only required to hold its text in
            // full.
            QVERIFY(w->width() >= libelle->sizeHint().width());
        } else {
            QCOMPARE(w->geometry(), attendu);
        }
        QVERIFY(fenetre_->rect().contains(w->geometry()));
    }

    void libellesAvantLeursSelecteurs() {
        for (const auto& [libelle, selecteur] :
             {std::pair{"L_DateDebut", "DTP_Debut"}, std::pair{"L_DateFin", "DTP_Fin"}}) {
            auto* l = Enfant<QLabel>(*fenetre_, libelle);
            // right() is the last column inside the label, so strictly less than the picker's x
            // means that the two do not share a column.
            QVERIFY(l->geometry().right() < Enfant<QDateEdit>(*fenetre_, selecteur)->x());
            QVERIFY(l->width() >= l->sizeHint().width());
        }
    }

    void ordreDeTabulation() {
        // Focus moves only within the active window; without this, focusWidget() would be null and
        // the Tab keys would have no target.
        QApplication::setActiveWindow(fenetre_.get());
        QVERIFY(QTest::qWaitForWindowActive(fenetre_.get()));
        Enfant<QDateEdit>(*fenetre_, "DTP_Debut")->setFocus();
        // The laid-out order, with the rules and the deadline after the end picker.
        const QStringList attendu = {"DTP_Fin",      "CB_Semaine", "CB_Feries", "Btn_AutresJours",
                                     "Btn_Echeance", "Btn_Fermer", "Memo1",     "Btn_ClearMemo",
                                     "Btn_Calculer", "DTP_Debut"};
        QCOMPARE(NomDuFocus(), QStringLiteral("DTP_Debut"));
        // Each Tab goes to the widget that has just received the focus. The list ends on
        // DTP_Debut, where the walk began, so it proves a closed cycle and not only an order.
        for (const QString& suivant : attendu) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(NomDuFocus(), suivant);
        }
    }

    void calculerAuDemarrage() {
        Cliquer("Btn_Calculer");
        const QStringList lignes = LignesDuRapport(*fenetre_);
        QCOMPARE(lignes.size(), 45);
        // The window must show the counter's own lines, without adding, dropping or rewording one.
        QCOMPARE(lignes, LignesDuCompteur(*fenetre_));
        QCOMPARE(lignes[1], QStringLiteral("14/12/2012"));
        // The report also names holidays outside the period: this Easter falls eight months before
        // the start date.
        QCOMPARE(lignes[15], QStringLiteral("08/04/2012 - Pâques"));
        QCOMPARE(
            lignes[43],
            QStringLiteral(" ==> Nombre de jours ouvrables dans la période choisie : 21 jours"));
        // One click, one message. The 21 days are 14 in December (14, 15, 17 to 22, 24, 26 to 29
        // and 31) and 7 in January (2 to 5 and 7 to 9).
        QCOMPARE(messages_, QStringList{kMessageInitial});
    }

    void laBoiteDeMessage() {
        // A window of its own, as the one from init() records its messages and would open no box.
        auto fenetre = std::make_unique<TF_Princ>();
        fenetre->show();
        QString titre, texte;
        // Starting values differ from those expected, so if the timer finds no box the comparisons
        // fail instead of passing by chance.
        QMessageBox::Icon icone = QMessageBox::Warning;
        int nbBoutons = 0;
        bool modale = false;
        // Queued before the click: the modal box holds control in its own event loop, and this is
        // what reads and closes it from within.
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (boite == nullptr) return;
            titre = boite->windowTitle();
            texte = boite->text();
            icone = boite->icon();
            nbBoutons = static_cast<int>(boite->buttons().size());
            modale = boite->isModal();
            // Ends the box's loop; otherwise the mouseClick below would not come back.
            boite->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(Enfant<QPushButton>(*fenetre, "Btn_Calculer"), Qt::LeftButton);
        QCOMPARE(titre, QApplication::applicationName());
        QCOMPARE(texte, kMessageInitial);
        QCOMPARE(icone, QMessageBox::NoIcon);
        QCOMPARE(nbBoutons, 1);
        QVERIFY(modale);
    }

    // The message box, the calendar drop-down and the context menus are
    // windows of their own: they take the application's font, which is the
    // window's, never a monospace fallback.
    void policeDeToutLApplication() {
        const QFont police = ouvrables::PoliceFenetre();
        QCOMPARE(QApplication::font().families(), police.families());
        QCOMPARE(QApplication::font().pointSize(), 8);
        QCOMPARE(fenetre_->font().families(), police.families());
        QVERIFY(!QFontInfo(QApplication::font()).fixedPitch());
        // Qt can hold a separate font for a widget class, which wins over the general one, so
        // these classes are asked one by one.
        for (const char* classe : {"QMessageBox", "QMenu", "QTipLabel", "QCalendarWidget"})
            QCOMPARE(QApplication::font(classe).families(), police.families());

        const QString attendue = PoliceReelle(*fenetre_);
        QString dansLaBoite;
        // Starts at the failing value, so that a box that did not open is noticed.
        bool chasseFixe = true;
        TF_Princ fenetre;  // with its own message box
        fenetre.show();
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (boite == nullptr) return;
            // Qt's own name for the label that carries the box's text. The font is read there
            // because the label is what the user reads.
            dansLaBoite =
                PoliceReelle(*boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
            chasseFixe = QFontInfo(boite->font()).fixedPitch();
            boite->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(Enfant<QPushButton>(fenetre, "Btn_Calculer"), Qt::LeftButton);
        QCOMPARE(dansLaBoite, attendue);
        QVERIFY(!chasseFixe);

        auto* calendrier = CalendrierDe(Enfant<QDateEdit>(*fenetre_, "DTP_Debut"));
        QCOMPARE(PoliceReelle(*calendrier), attendue);
        // The calendar sits in a popup window of its own, which could have another font than the
        // calendar inside it.
        QCOMPARE(PoliceReelle(*calendrier->window()), attendue);
        // createStandardContextMenu() hands the menu over to the caller, who has to delete it.
        std::unique_ptr<QMenu> menu(
            Enfant<QPlainTextEdit>(*fenetre_, "Memo1")->createStandardContextMenu());
        QCOMPARE(PoliceReelle(*menu), attendue);
    }

    // Qt's own texts in the window read French, whatever the locale says.
    void textesDeQtEnFrancais() {
        // The text area is a scroll area, so the right click goes to its viewport, as a real one
        // would.
        const QStringList rapport =
            MenuContextuel(Enfant<QPlainTextEdit>(*fenetre_, "Memo1")->viewport());
        QVERIFY2(rapport.contains(QStringLiteral("Copier")), qPrintable(rapport.join(u',')));
        QVERIFY(rapport.contains(QStringLiteral("Tout sélectionner")));
        QVERIFY(!rapport.contains(QStringLiteral("Select All")));
        // The picker's adds its steps to its text's.
        const QStringList selecteur = MenuContextuel(Enfant<QDateEdit>(*fenetre_, "DTP_Debut"));
        QVERIFY2(selecteur.contains(QStringLiteral("Augmenter")), qPrintable(selecteur.join(u',')));
        QVERIFY(selecteur.contains(QStringLiteral("Diminuer")));
        QVERIFY(selecteur.contains(QStringLiteral("Copier")));
    }

    // What a screen reader finds in the window's accessibility tree.
    void lecteurDEcran() {
        QAccessibleInterface* racine = QAccessible::queryAccessibleInterface(fenetre_.get());
        QVERIFY(racine != nullptr);
        QHash<QString, QAccessibleInterface*> enfants;
        // Indexed by object name from the window's direct accessible children. The interfaces
        // belong to Qt and must not be deleted here.
        for (int i = 0; i < racine->childCount(); ++i)
            if (QAccessibleInterface* enfant = racine->child(i); enfant->object() != nullptr)
                enfants.insert(enfant->object()->objectName(), enfant);
        const QList<std::pair<const char*, QString>> attendus = {
            {"DTP_Debut", QStringLiteral("Date de début de période")},
            {"DTP_Fin", QStringLiteral("Date de fin de période")},
            {"Memo1", QStringLiteral("Rapport")},
            {"Btn_Calculer", QStringLiteral("Calculer")},
            {"Btn_ClearMemo", QStringLiteral("Clear")},
            {"Btn_Fermer", QStringLiteral("Fermer")},
            {"Label1", Enfant<QLabel>(*fenetre_, "Label1")->text()},
        };
        for (const auto& [nom, texte] : attendus) {
            QAccessibleInterface* enfant = enfants.value(QLatin1String(nom));
            // Tested before use: value() gives a null pointer for a name that is not in the tree,
            // and the message then names the widget.
            QVERIFY2(enfant != nullptr, nom);
            QCOMPARE(enfant->text(QAccessible::Name), texte);
        }
        // The value read out is the date as the picker displays it, not an ISO date.
        QCOMPARE(enfants.value(QStringLiteral("DTP_Debut"))->text(QAccessible::Value),
                 QStringLiteral("14/12/2012"));
        QCOMPARE(enfants.value(QStringLiteral("DTP_Fin"))->text(QAccessible::Value),
                 QStringLiteral("09/01/2013"));
        QCOMPARE(enfants.value(QStringLiteral("Memo1"))->role(), QAccessible::EditableText);
    }

    void changementDeDate() {
        auto* fin = Enfant<QDateEdit>(*fenetre_, "DTP_Fin");
        fin->setDate(QDate(2012, 12, 31));
        Cliquer("Btn_Calculer");
        QCOMPARE(LignesDuRapport(*fenetre_)[2], QStringLiteral("31/12/2012"));
        // The period now stops at 31 December, which leaves the 14 December days of the initial
        // 21.
        QCOMPARE(fenetre_->Compteur().NbJoursTotal(), 14);

        // Typed into the picker, without leaving it.
        QApplication::setActiveWindow(fenetre_.get());
        fin->setFocus();
        // With the year section selected, the typed digits replace the year and leave day and
        // month alone. The date is then checked without Return or a change of focus.
        fin->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(fin, QStringLiteral("2013"));
        QCOMPARE(fin->date(), QDate(2013, 12, 31));
        Cliquer("Btn_Calculer");
        QCOMPARE(LignesDuRapport(*fenetre_)[2], QStringLiteral("31/12/2013"));
        // 2013 adds 365 days less 52 Sundays, hence 313, of which 8 holidays fall outside Sundays:
        // 305.
        QCOMPARE(fenetre_->Compteur().NbJoursTotal(), 14 + 305);
    }

    void effacerGardeLesDates() {
        Cliquer("Btn_Calculer");
        Cliquer("Btn_ClearMemo");
        QVERIFY(Enfant<QPlainTextEdit>(*fenetre_, "Memo1")->toPlainText().isEmpty());
        QCOMPARE(Enfant<QDateEdit>(*fenetre_, "DTP_Debut")->date(), QDate(2012, 12, 14));
        QCOMPARE(Enfant<QDateEdit>(*fenetre_, "DTP_Fin")->date(), QDate(2013, 1, 9));
        // Clearing empties the text only: the counter keeps its last result, and the next
        // calculation writes a full report again.
        QCOMPARE(fenetre_->Compteur().NbJoursTotal(), 21);
        Cliquer("Btn_Calculer");
        QCOMPARE(LignesDuRapport(*fenetre_).size(), 45);
    }

    void texteSaisiRemplaceEtDeuxCalculs() {
        auto* memo = Enfant<QPlainTextEdit>(*fenetre_, "Memo1");
        QApplication::setActiveWindow(fenetre_.get());
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("notes perso"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("notes perso"));
        Cliquer("Btn_Calculer");
        Cliquer("Btn_Calculer");
        // Equal to the counter's lines after two runs: the typed notes are gone and the second
        // report has replaced the first instead of following it.
        QCOMPARE(LignesDuRapport(*fenetre_), LignesDuCompteur(*fenetre_));
        QCOMPARE(messages_.size(), 2);
    }

    // "&Calculer" and "&Clear" share their letter: Alt+C moves the focus
    // between them and presses neither; Alt+F closes.
    void mnemoniques() {
        QApplication::setActiveWindow(fenetre_.get());
        // Two widgets with the same mnemonic make it ambiguous, and Qt then moves the focus to the
        // next one at each press instead of clicking.
        QTest::keyClick(fenetre_.get(), Qt::Key_C, Qt::AltModifier);
        const QString premier = NomDuFocus();
        QTest::keyClick(fenetre_.get(), Qt::Key_C, Qt::AltModifier);
        const QString second = NomDuFocus();
        // Compared as sets, as either button may come first. Had the focus stayed in place, the
        // set would hold one name and the test would fail.
        QCOMPARE(QSet<QString>({premier, second}),
                 QSet<QString>({QStringLiteral("Btn_Calculer"), QStringLiteral("Btn_ClearMemo")}));
        // No message means that no calculation was started by the two Alt+C.
        QVERIFY(messages_.isEmpty());
        QTest::keyClick(fenetre_.get(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(!fenetre_->isVisible());  // a mnemonic clicks after a short animation
    }

    void fermer() {
        Cliquer("Btn_Fermer");
        QVERIFY(!fenetre_->isVisible());
    }

    // The box opens centred on the window, wherever the window is.
    void laBoiteAuCentreDeLaFenetre() {
        auto fenetre = std::make_unique<TF_Princ>();
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        const QRect ecran = fenetre->screen()->availableGeometry();
        // Close to the screen's corner, so that a box centred on the screen instead of the window
        // would be far off.
        fenetre->move(ecran.topLeft() + QPoint(10, 10));
        QTRY_COMPARE(fenetre->pos(), ecran.topLeft() + QPoint(10, 10));
        QPoint centre;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (boite == nullptr) return;
            // Read while the box is open, as its place can no longer be asked for after the click.
            centre = boite->geometry().center();
            boite->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(Enfant<QPushButton>(*fenetre, "Btn_Calculer"), Qt::LeftButton);
        const QPoint ecart = centre - fenetre->frameGeometry().center();
        // A few pixels are allowed: the window's centre counts its frame, the box's does not, and
        // centres are rounded to whole pixels.
        QVERIFY2(std::abs(ecart.x()) <= 4 && std::abs(ecart.y()) <= 4,
                 qPrintable(QStringLiteral("box centre %1,%2, window centre %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(fenetre->frameGeometry().center().x())
                                .arg(fenetre->frameGeometry().center().y())));
    }

    // The report grows with the window; the other controls keep their
    // distance to its top-right corner; the window never gets smaller than
    // laid out.
    void redimensionner() {
        // Keyed by object name, so the direct children need distinct names for the comparison to
        // hold.
        QHash<QString, QRect> avant;
        for (QWidget* w : fenetre_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            avant.insert(w->objectName(), w->geometry());
        QCOMPARE(fenetre_->minimumSize(), QSize(724, 281));
        fenetre_->resize(1000, 600);
        QTRY_COMPARE(fenetre_->size(), QSize(1000, 600));
        // The window gains 1000 - 724 = 276 pixels in width and 600 - 281 = 319 in height, and the
        // report takes all of both.
        QCOMPARE(Enfant<QPlainTextEdit>(*fenetre_, "Memo1")->geometry(),
                 QRect(8, 8, 329 + 276, 265 + 319));
        for (QWidget* w : fenetre_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->objectName() == QLatin1String("Memo1")) continue;
            // Moved by the added width only: their size and their distance to the top stay the
            // same.
            QCOMPARE(w->geometry(), avant.value(w->objectName()).translated(276, 0));
        }
        // Below the minimum on purpose: the window stops at 724 by 281, and the loop below checks
        // that each control is back exactly where it was.
        fenetre_->resize(500, 200);
        QTRY_COMPARE(fenetre_->size(), QSize(724, 281));
        for (QWidget* w : fenetre_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QCOMPARE(w->geometry(), avant.value(w->objectName()));
    }

    // The app id that Wayland shells match with the desktop entry.
    void identifiantDeLApplication() {
        QCOMPARE(QGuiApplication::desktopFileName(),
                 QStringLiteral("fr.jours_ouvrables.jours_ouvrables"));
        // The id is written without its suffix, so ".desktop" is added to find the entry of the
        // same name among the sources. Renaming one without the other fails here.
        QVERIFY(QFile::exists(QStringLiteral(SOURCES "/ui/") + QGuiApplication::desktopFileName() +
                              QStringLiteral(".desktop")));
    }

    // Saved, the report is the report tool's output byte for byte, under
    // the name proposed; by Ctrl+S and from the report's context menu.
    void enregistrerLeRapport_data() {
        QTest::addColumn<bool>("parLeMenu");
        QTest::newRow("Ctrl+S") << false;
        QTest::newRow("context menu") << true;
    }

    void enregistrerLeRapport() {
        QFETCH(bool, parLeMenu);
        QTemporaryDir dossier;
        QString propose;
        // Stands in for the file dialog, which would block the test. It notes the proposed name
        // and keeps only its last part, so that the file lands in the temporary folder. The lambda
        // refers to local variables, so nothing may be saved once this function has returned.
        fenetre_->RemplacerChoixFichier([&](const QString& nom) {
            propose = nom;
            return dossier.filePath(QFileInfo(nom).fileName());
        });
        Enfant<QDateEdit>(*fenetre_, "DTP_Debut")->setDate(QDate(2024, 1, 1));
        Enfant<QDateEdit>(*fenetre_, "DTP_Fin")->setDate(QDate(2025, 12, 31));
        Cliquer("Btn_Calculer");
        if (parLeMenu) {
            // Reading the menu closes it without choosing anything, hence the action is triggered
            // separately below.
            QVERIFY(MenuContextuel(Enfant<QPlainTextEdit>(*fenetre_, "Memo1")->viewport())
                        .contains(QStringLiteral("Enregistrer le rapport…")));
            fenetre_->findChild<QAction*>(QStringLiteral("actionEnregistrer"))->trigger();
        } else {
            QTest::keyClick(fenetre_.get(), Qt::Key_S, Qt::ControlModifier);
        }
        // The name is built from the period's two dates in ISO form, so files sort by period.
        QCOMPARE(QFileInfo(propose).fileName(),
                 QStringLiteral("rapport-2024-01-01-2025-12-31.txt"));
        QFile fichier(dossier.filePath(QStringLiteral("rapport-2024-01-01-2025-12-31.txt")));
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        QProcess outil;
        // Run with the same two dates and no other option, so the window must still have its
        // starting rules for the outputs to match.
        outil.start(QStringLiteral(OUTIL_RAPPORT), {"2024-01-01", "2025-12-31"});
        QVERIFY(outil.waitForFinished(60000));
        // Raw bytes are compared, so encoding and line ends count as well as the text.
        QCOMPARE(fichier.readAll(), outil.readAllStandardOutput());
    }

    // A write that fails says so in French and leaves no file.
    void enregistrementImpossible_data() {
        QTest::addColumn<QString>("chemin");  // under a fresh folder
        QTest::addColumn<QString>("raison");
        QTest::newRow("missing folder") << "absent/rapport.txt"
                                        << "n'existe pas";
        QTest::newRow("a folder") << "."
                                  << "c'est un dossier";
    }

    void enregistrementImpossible() {
        QFETCH(QString, chemin);
        QFETCH(QString, raison);
        QTemporaryDir dossier;
        // Only joins the two parts: the first row gives a path inside a folder that does not
        // exist, the second the temporary folder itself.
        const QString cible = QDir(dossier.path()).filePath(chemin);
        fenetre_->RemplacerChoixFichier([&](const QString&) { return cible; });
        Cliquer("Btn_Calculer");
        QString texte;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        // The failure is told in a modal box, so the timer must be waiting before Ctrl+S is
        // pressed.
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (boite == nullptr) return;
            texte = boite->text();
            icone = boite->icon();
            boite->button(QMessageBox::Ok)->click();
        });
        QTest::keyClick(fenetre_.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(texte.startsWith(QStringLiteral("Le rapport n'a pas été enregistré dans « ")) &&
                     texte.contains(raison),
                 qPrintable(texte));
        QCOMPARE(icone, QMessageBox::Warning);
        // Hidden or temporary leftovers are not wanted either; the folder must be as empty as when
        // it was created.
        QCOMPARE(QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{});
    }

    // Printed to a PDF printer: a file; nothing to print, nothing asked.
    void imprimer() {
        QTemporaryDir dossier;
        const QString pdf = dossier.filePath(QStringLiteral("rapport.pdf"));
        int demandes = 0;
        // Replaces the print dialog and counts how often it is asked for. Returning true lets the
        // printing go on, with the printer turned to a PDF file.
        fenetre_->RemplacerChoixImpression([&](QPrinter& imprimante) {
            ++demandes;
            imprimante.setOutputFormat(QPrinter::PdfFormat);
            imprimante.setOutputFileName(pdf);
            return true;
        });
        QTest::keyClick(fenetre_.get(), Qt::Key_P, Qt::ControlModifier);
        // The report is still empty, so the window must not even ask for a printer.
        QCOMPARE(demandes, 0);
        Cliquer("Btn_Calculer");
        QVERIFY(MenuContextuel(Enfant<QPlainTextEdit>(*fenetre_, "Memo1")->viewport())
                    .contains(QStringLiteral("Imprimer…")));
        QTest::keyClick(fenetre_.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(demandes, 1);
        QFile fichier(pdf);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        // The signature at the start of a PDF file; the size check below then rules out a file
        // with hardly any content.
        QVERIFY(fichier.read(5) == "%PDF-");
        QVERIFY(fichier.size() > 1000);
    }

    // Each row gives a locale, the pattern expected from MotifDateLocale and the first date
    // written with it. The names recall what makes the locale special, such as a two-digit year
    // that must become four.
    void anneeSurQuatreChiffres_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("motif");
        QTest::addColumn<QString>("debut");
        QTest::newRow("de: dd.MM.yy") << QLocale(QLocale::German, QLocale::Germany) << "dd.MM.yyyy"
                                      << "14.12.2012";
        QTest::newRow("en_US: M/d/yy")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "M/d/yyyy"
            << "12/14/2012";
        // The quoted text of the pattern is kept as a literal, so it appears without its quotes in
        // the date.
        QTest::newRow("bg: quoted text")
            << QLocale(QLocale::Bulgarian, QLocale::Bulgaria) << "d.MM.yyyy 'г'."
            << "14.12.2012 г.";
        QTest::newRow("C: month names") << QLocale::c() << "dd/MM/yyyy"
                                        << "14/12/2012";
        // d\u200F/M\u200F/yyyy, and Eastern Arabic digits in the locale's own text.
        QTest::newRow("ar_EG: direction marks")
            << QLocale(QLocale::Arabic, QLocale::Egypt) << "d/M/yyyy"
            << "14/12/2012";
    }

    void anneeSurQuatreChiffres() {
        QFETCH(QLocale, locale);
        QFETCH(QString, motif);
        QFETCH(QString, debut);
        QCOMPARE(ouvrables::MotifDateLocale(locale), motif);
        // Set before the local window is built, as the one from init() was made under the previous
        // default. The default stays changed afterwards; each row sets its own, and no other test
        // follows.
        QLocale::setDefault(locale);
        TF_Princ fenetre;
        // The message is dropped, since a real box would block the click below.
        fenetre.RemplacerAfficheurMessage([](const QString&) {});
        QCOMPARE(Enfant<QDateEdit>(fenetre, "DTP_Debut")->text(), debut);
        QTest::mouseClick(Enfant<QPushButton>(fenetre, "Btn_Calculer"), Qt::LeftButton);
        // The report must write the date just as the picker shows it, so both have to follow the
        // same pattern.
        QCOMPARE(LignesDuRapport(fenetre)[1], debut);
    }
};

QTEST_MAIN(FenetreTest)
#include "fenetre_test.moc"
