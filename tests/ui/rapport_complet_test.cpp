// The widest report the pickers allow, 0100-01-01 .. 9999-12-31, in the report
// area: what the user sees, copies, scrolls to, clears and types.
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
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

  private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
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
        // Line by line upwards: a block not yet laid out counts as one line
        // of the bar, so a step may bring a whole year into view, but the
        // lines shown always join those shown before.
        for (int pas = 0; pas < 200; ++pas) {
            const int haut = LigneDuHaut();
            barre->triggerAction(QAbstractSlider::SliderSingleStepSub);
            Peindre();
            QVERIFY2(LigneDuHaut() < haut && LigneDuBas() >= haut - 1,
                     qPrintable(QStringLiteral("step %1: top %2 then %3..%4")
                                    .arg(pas)
                                    .arg(haut)
                                    .arg(LigneDuHaut())
                                    .arg(LigneDuBas())));
        }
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
