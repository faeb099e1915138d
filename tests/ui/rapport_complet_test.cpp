// The widest report the pickers allow, 0100-01-01 .. 9999-12-31, in the report
// area: what the user sees, copies, scrolls to, clears and types.
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "tests/ui/AidesFenetre.h"

using ouvrables::TF_Princ;

class RapportCompletTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TF_Princ> fenetre_;
    QPlainTextEdit* memo_ = nullptr;
    QStringList lignes_;          // the report's lines
    std::vector<int> premieres_;  // report line index of each block's first line
    int hautEnBas_ = 0;           // the first line shown when the view is at the end

    void Peindre() {
        QCoreApplication::processEvents();
        memo_->viewport()->repaint();
    }

    // Report line index shown at a height of the viewport.
    int LigneA(int y) const {
        const QTextCursor c = memo_->cursorForPosition(QPoint(4, y));
        const QString texte = c.block().text().left(c.positionInBlock());
        return premieres_[static_cast<std::size_t>(c.blockNumber())] +
               static_cast<int>(texte.count(QChar::LineSeparator));
    }
    int LigneDuHaut() const { return LigneA(2); }
    int LigneDuBas() const { return LigneA(memo_->viewport()->height() - 3); }
    // The first line shown, as the cursor's rectangle there.
    QRect RectangleDuHaut() const {
        return memo_->cursorRect(memo_->cursorForPosition(QPoint(4, 2)));
    }
    // The lines wholly shown, and the bottom of the last of them.
    int LignesEntieres() const {
        const QRect haut = RectangleDuHaut();
        return (memo_->viewport()->height() - haut.top()) / haut.height();
    }
    int BasDesLignesEntieres() const {
        const QRect haut = RectangleDuHaut();
        return haut.top() + LignesEntieres() * haut.height();
    }
    // The block at the top shows each of its report lines on one line of the
    // view, so that counting report lines counts the view's lines.
    bool SansRetourALaLigne() const {
        const QTextBlock b = memo_->cursorForPosition(QPoint(4, 2)).block();
        return b.layout()->lineCount() == b.text().count(QChar::LineSeparator) + 1;
    }
    // One notch of the wheel over the report, up when `crans` is positive.
    void Molette(int crans) {
        const QPointF ici = memo_->viewport()->rect().center();
        QWheelEvent evenement(ici, memo_->viewport()->mapToGlobal(ici), QPoint(),
                              QPoint(0, 120 * crans), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
        QApplication::sendEvent(memo_->viewport(), &evenement);
    }

  private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        EffacerReglages();
        fenetre_ = std::make_unique<TF_Princ>();
        fenetre_->RemplacerAfficheurMessage([](const QString&) {});
        fenetre_->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
        Enfant<QDateEdit>(*fenetre_, "DTP_Debut")->setDate(QDate(100, 1, 1));
        Enfant<QDateEdit>(*fenetre_, "DTP_Fin")->setDate(QDate(9999, 12, 31));
        memo_ = Enfant<QPlainTextEdit>(*fenetre_, "Memo1");
    }

    void init() {
        fenetre_->Btn_CalculerClick();
        Peindre();
        lignes_ = LignesDuCompteur(*fenetre_);
        premieres_.clear();
        int ligne = 0;
        for (QTextBlock b = memo_->document()->begin(); b.isValid(); b = b.next()) {
            premieres_.push_back(ligne);
            ligne += static_cast<int>(b.text().count(QChar::LineSeparator)) + 1;
        }
        QCOMPARE(ligne, static_cast<int>(lignes_.size()));
        QScrollBar* barre = memo_->verticalScrollBar();
        barre->setValue(barre->maximum());
        Peindre();
        hautEnBas_ = LigneDuHaut();
        barre->setValue(0);
        Peindre();
    }

    void lesLignesDansLOrdre() {
        QCOMPARE(lignes_.size(), 4 + 9900 * 19 + 3);
        QCOMPARE(memo_->toPlainText().split(u'\n'), lignes_);
        QCOMPARE(lignes_[1], QStringLiteral("01/01/0100"));
        QCOMPARE(lignes_[4], QStringLiteral(" ** Calcul année : 100"));
        QCOMPARE(LigneDuHaut(), 0);
    }

    void copierToutDonneLesLignes() {
        memo_->selectAll();
        memo_->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), lignes_.join(u'\n'));
    }

    // Page by page, nothing is skipped, from the middle and at the end.
    void laBarreAtteintChaqueLigne() {
        QScrollBar* barre = memo_->verticalScrollBar();
        barre->setValue(barre->maximum() / 2);
        Peindre();
        for (int page = 0; page < 300; ++page) {
            const int haut = LigneDuHaut();
            const int bas = LigneDuBas();
            barre->triggerAction(QAbstractSlider::SliderPageStepAdd);
            Peindre();
            QVERIFY2(LigneDuHaut() > haut && LigneDuHaut() <= bas + 1,
                     qPrintable(QStringLiteral("page %1: lines %2..%3 then %4")
                                    .arg(page)
                                    .arg(haut)
                                    .arg(bas)
                                    .arg(LigneDuHaut())));
        }
        barre->setValue(barre->maximum());
        Peindre();
        // Blocks laid out on the way may lengthen the range: follow it.
        for (int essai = 0; essai < 10 && barre->value() != barre->maximum(); ++essai) {
            barre->setValue(barre->maximum());
            Peindre();
        }
        QCOMPARE(LigneDuBas(), static_cast<int>(lignes_.size()) - 1);
    }

    // From the end and from points in the middle, reached as a drag of the
    // slider would reach them, every step moves the first line shown by
    // exactly its lines, across year boundaries.
    void chaquePasSonNombreDeLignes_data() {
        QTest::addColumn<int>("depart");  // in eighths of the bar; 8: Ctrl+End
        for (int huitiemes : {8, 7, 4, 1, 0})
            QTest::newRow(qPrintable(QStringLiteral("%1/8").arg(huitiemes))) << huitiemes;
    }

    void chaquePasSonNombreDeLignes() {
        QFETCH(int, depart);
        QScrollBar* barre = memo_->verticalScrollBar();
        if (depart == 8) {
            memo_->setFocus();
            QTest::keyClick(memo_, Qt::Key_End, Qt::ControlModifier);
        } else {
            barre->setValue(barre->maximum() * depart / 8);
        }
        Peindre();
        const int cran = QApplication::wheelScrollLines();

        // Moves by `lignes` (up when negative), within the report's ends.
        const auto verifier = [&](const char* quoi, int pas, int lignes, auto&& faire) {
            const int avant = LigneDuHaut();
            faire();
            Peindre();
            const int attendu =
                lignes < 0 ? std::max(0, avant + lignes) : std::min(avant + lignes, hautEnBas_);
            QVERIFY2(LigneDuHaut() == attendu && SansRetourALaLigne(),
                     qPrintable(QStringLiteral("%1 %2: top %3 then %4, expected %5")
                                    .arg(quoi)
                                    .arg(pas)
                                    .arg(avant)
                                    .arg(LigneDuHaut())
                                    .arg(attendu)));
        };
        for (int pas = 0; pas < 30; ++pas) verifier("wheel up", pas, -cran, [&] { Molette(1); });
        for (int pas = 0; pas < 30; ++pas) verifier("wheel down", pas, cran, [&] { Molette(-1); });
        for (int pas = 0; pas < 25; ++pas)
            verifier("arrow up", pas, -1,
                     [&] { barre->triggerAction(QAbstractSlider::SliderSingleStepSub); });
        for (int pas = 0; pas < 25; ++pas)
            verifier("arrow down", pas, 1,
                     [&] { barre->triggerAction(QAbstractSlider::SliderSingleStepAdd); });
        // The cursor keys, from the first and the last line shown.
        memo_->setFocus();
        for (int pas = 0; pas < 25; ++pas) {
            memo_->setTextCursor(memo_->cursorForPosition(QPoint(4, 2)));
            verifier("Up key", pas, -1, [&] { QTest::keyClick(memo_, Qt::Key_Up); });
        }
        for (int pas = 0; pas < 25; ++pas) {
            memo_->setTextCursor(memo_->cursorForPosition(QPoint(4, BasDesLignesEntieres() - 2)));
            verifier("Down key", pas, 1, [&] { QTest::keyClick(memo_, Qt::Key_Down); });
        }
        const int page = LignesEntieres();
        for (int pas = 0; pas < 4; ++pas)
            verifier("PageUp", pas, -page, [&] { QTest::keyClick(memo_, Qt::Key_PageUp); });
        for (int pas = 0; pas < 4; ++pas)
            verifier("PageDown", pas, page, [&] { QTest::keyClick(memo_, Qt::Key_PageDown); });
        for (int pas = 0; pas < 4; ++pas)
            verifier("page up", pas, -page,
                     [&] { barre->triggerAction(QAbstractSlider::SliderPageStepSub); });
        for (int pas = 0; pas < 4; ++pas)
            verifier("page down", pas, page,
                     [&] { barre->triggerAction(QAbstractSlider::SliderPageStepAdd); });
    }

    // After a jump of the slider far from the cursor (the cursor at the top),
    // PageDown and PageUp move a page from what is shown, not back to the
    // cursor.
    void pageSuivanteApresUnSaut_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<bool>("selection");
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << false;
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << false;
        QTest::newRow("Shift+PageDown") << int(Qt::Key_PageDown) << true;
    }

    void pageSuivanteApresUnSaut() {
        QFETCH(int, touche);
        QFETCH(bool, selection);
        memo_->setFocus();
        memo_->moveCursor(QTextCursor::Start);
        QScrollBar* barre = memo_->verticalScrollBar();
        // As a drag does: pressed, moved, released.
        barre->setSliderDown(true);
        barre->setSliderPosition(barre->maximum() / 2);
        barre->setSliderDown(false);
        Peindre();
        const int haut = LigneDuHaut();
        const int bas = LigneDuBas();
        QVERIFY(haut > 90000);  // about the year 5000
        const int page = LignesEntieres();
        QTest::keyClick(memo_, static_cast<Qt::Key>(touche),
                        selection ? Qt::ShiftModifier : Qt::NoModifier);
        Peindre();
        const bool suivante = touche == Qt::Key_PageDown;
        QVERIFY2(
            suivante ? LigneDuHaut() > haut && LigneDuHaut() <= bas + 1
                     : LigneDuHaut() < haut && LigneDuHaut() >= haut - page - 1,
            qPrintable(
                QStringLiteral("lines %1..%2, then %3").arg(haut).arg(bas).arg(LigneDuHaut())));
        // The cursor went with the view, a selection from the first line.
        QVERIFY(memo_->viewport()->rect().intersects(memo_->cursorRect()));
        if (selection) QCOMPARE(memo_->textCursor().anchor(), 0);
    }

    void effacerPuisTaper() {
        fenetre_->Btn_ClearMemoClick();
        QVERIFY(memo_->toPlainText().isEmpty());
        fenetre_->Btn_CalculerClick();
        memo_->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo_, QStringLiteral(" ok"));
        QTest::keyClick(memo_, Qt::Key_Return);
        QTest::keyClicks(memo_, QStringLiteral("fin"));
        QVERIFY(memo_->toPlainText().endsWith(lignes_.last() + QStringLiteral(" ok\nfin")));
    }
};

QTEST_MAIN(RapportCompletTest)
#include "rapport_complet_test.moc"
