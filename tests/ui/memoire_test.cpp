// A working day of use: the widest report, cleared, then short ones, two
// hundred times over. The resident memory must stay where the first round
// left it.
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "core/CalendrierOuvrable.h"
#include "tests/support/MemoireResidente.h"
#include "tests/ui/AidesFenetre.h"

using ouvrables::support::MemoireResidenteKo;

// Drives one window through its date pickers and button handlers, and reads the process's resident
// memory after the first round and again after the last. The two readings are compared, then the
// message count and the final total confirm that the calculations ran.
class MemoireTest : public QObject {
    Q_OBJECT

  private slots:
    void laMemoireResteStable() {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        EffacerReglages();
        ouvrables::TF_Princ fenetre;
        int messages = 0;
        fenetre.RemplacerAfficheurMessage([&messages](const QString&) { ++messages; });
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        auto* debut = Enfant<QDateEdit>(fenetre, "DTP_Debut");
        auto* fin = Enfant<QDateEdit>(fenetre, "DTP_Fin");
        auto* memo = Enfant<QPlainTextEdit>(fenetre, "Memo1");
        // repaint() draws at once where update() would only schedule it, so each report is painted
        // before the next step.
        const auto calculer = [&](QDate d, QDate f) {
            debut->setDate(d);
            fin->setDate(f);
            fenetre.Btn_CalculerClick();
            QCoreApplication::processEvents();
            memo->viewport()->repaint();
        };

        long apresPremier = 0;
        constexpr int kTours = 200;
        for (int tour = 1; tour <= kTours; ++tour) {
            calculer(QDate(100, 1, 1), QDate(9999, 12, 31));
            fenetre.Btn_ClearMemoClick();
            calculer(QDate(2012, 12, 14), QDate(2013, 1, 9));
            calculer(QDate(2000, 1, 1), QDate(2029, 12, 31));
            // Read after a full round, so that what the first use allocates and keeps is already
            // in the baseline.
            if (tour == 1) apresPremier = MemoireResidenteKo();
        }
        const long apresDernier = MemoireResidenteKo();
        QVERIFY(apresPremier > 0);
        qInfo("resident memory: %ld kB after the first round, %ld kB after %d", apresPremier,
              apresDernier, kTours);
        // A 10 % margin in whole numbers: from 100000 kB, up to 110000 kB passes.
        QVERIFY2(
            apresDernier * 10 <= apresPremier * 11,
            qPrintable(QStringLiteral("%1 kB, then %2 kB").arg(apresPremier).arg(apresDernier)));
        // One message per calculation and none for clearing: 3 * 200 = 600.
        QCOMPARE(messages, 3 * kTours);
        // Each round ends on 2000 to 2029, so the counter must still hold that range's total.
        QCOMPARE(fenetre.Compteur().NbJoursTotal(),
                 ouvrables::NombreJoursOuvrables(ouvrables::EncodeDate(2000, 1, 1),
                                                 ouvrables::EncodeDate(2029, 12, 31)));
    }
};

QTEST_MAIN(MemoireTest)
#include "memoire_test.moc"
