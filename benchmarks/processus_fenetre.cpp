// The program as the user starts it, for start-up time and peak memory:
// prints "montree" once the window is shown; with "complet", then computes
// 0100-01-01 .. 9999-12-31 in the window, paints it, resizes the window; last
// prints "rss_mb N", the peak resident memory.
#include <QApplication>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <cstdio>
#include <cstring>

#include "tests/support/MemoireResidente.h"
#include "ui/Application.h"
#include "ui/Princ.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ouvrables::PreparerApplication(application);  // as the program does
    ouvrables::TF_Princ fenetre;
    fenetre.RemplacerAfficheurMessage([](const QString&) {});
    fenetre.show();
    if (!QTest::qWaitForWindowExposed(&fenetre)) return 1;
    std::puts("montree");
    std::fflush(stdout);
    if (argc > 1 && std::strcmp(argv[1], "complet") == 0) {
        fenetre.findChild<QDateEdit*>(QStringLiteral("DTP_Debut"))->setDate(QDate(100, 1, 1));
        fenetre.findChild<QDateEdit*>(QStringLiteral("DTP_Fin"))->setDate(QDate(9999, 12, 31));
        auto* memo = fenetre.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        fenetre.Btn_CalculerClick();
        QCoreApplication::processEvents();
        memo->viewport()->repaint();
        fenetre.resize(1000, 700);
        memo->resize(700, 600);
        QCoreApplication::processEvents();
        memo->viewport()->repaint();
    }
    std::printf("rss_mb %.1f\n", static_cast<double>(ouvrables::support::PicMemoireKo()) / 1024.0);
    return 0;
}
