// The window, shown offscreen: a computation until its report is painted, the
// clearing of a long report, the steps of using the window afterwards, and
// the program's start-up and peak memory (measured in a child process).
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>

#include "benchmarks/Resume.h"
#include "tests/support/Processus.h"
#include "ui/Princ.h"

namespace {

using ouvrables::TF_Princ;

void Peindre(QPlainTextEdit* memo) {
    QCoreApplication::processEvents();
    memo->viewport()->repaint();
}

// A shown window over the given period, whose message goes nowhere.
struct Fenetre {
    TF_Princ fenetre;
    QPlainTextEdit* memo;

    Fenetre(QDate debut, QDate fin) {
        fenetre.RemplacerAfficheurMessage([](const QString&) {});
        fenetre.show();
        if (!QTest::qWaitForWindowExposed(&fenetre)) qFatal("window not shown");
        fenetre.findChild<QDateEdit*>(QStringLiteral("DTP_Debut"))->setDate(debut);
        fenetre.findChild<QDateEdit*>(QStringLiteral("DTP_Fin"))->setDate(fin);
        memo = fenetre.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    }
    void Calculer() {
        fenetre.Btn_CalculerClick();
        Peindre(memo);
    }
};

const QDate kDebutInitial{2012, 12, 14};
const QDate kFinInitial{2013, 1, 9};
// The widest period the pickers take.
const QDate kPremier{100, 1, 1};
const QDate kDernier{9999, 12, 31};

void window_report_initial_ms(benchmark::State& state) {
    Fenetre f{kDebutInitial, kFinInitial};
    for (auto _ : state) f.Calculer();
}

void window_report_full_ms(benchmark::State& state) {
    Fenetre f{kPremier, kDernier};
    for (auto _ : state) f.Calculer();
}

// The same under jours ouvrés and the legal holidays.
void window_report_full_legaux_ms(benchmark::State& state) {
    Fenetre f{kPremier, kDernier};
    ouvrables::Regles regles;
    regles.semaine = ouvrables::Semaine::LundiVendredi;
    regles.feries = ouvrables::EnsembleFeries::Legaux;
    f.fenetre.ChangerRegles(regles);
    for (auto _ : state) f.Calculer();
    f.fenetre.ChangerRegles({});
}

// The deadline dialog open: one change of N, 3,000,000 and back, until the
// result is painted.
void window_echeance_ms(benchmark::State& state) {
    Fenetre f{kDebutInitial, kFinInitial};
    f.fenetre.OuvrirEcheance();
    auto* dialogue = f.fenetre.findChild<QDialog*>(QStringLiteral("DialogueEcheance"));
    if (!QTest::qWaitForWindowExposed(dialogue)) qFatal("deadline dialog not shown");
    auto* jours = dialogue->findChild<QSpinBox*>(QStringLiteral("SB_Jours"));
    auto* resultat = dialogue->findChild<QLineEdit*>(QStringLiteral("LE_Echeance"));
    int pas = 0;
    for (auto _ : state) {
        jours->setValue(pas++ % 2 == 0 ? 3'000'000 : 2'999'999);
        QCoreApplication::processEvents();
        resultat->repaint();
    }
}

void window_clear_full_ms(benchmark::State& state) {
    Fenetre f{kPremier, kDernier};
    for (auto _ : state) {
        state.PauseTiming();
        f.Calculer();
        state.ResumeTiming();
        f.fenetre.Btn_ClearMemoClick();
        Peindre(f.memo);
    }
}

// After the full report: one page down, from the top to the bottom and back.
void window_scroll_full_ms(benchmark::State& state) {
    Fenetre f{kPremier, kDernier};
    f.Calculer();
    QScrollBar* barre = f.memo->verticalScrollBar();
    int pas = 0;
    for (auto _ : state) {
        barre->setValue(pas % 2 == 0 ? barre->maximum() * (pas % 20) / 20 : barre->minimum());
        ++pas;
        Peindre(f.memo);
    }
}

// After the full report: the wheel turned up 30 notches, one at a time, from
// the end, each notch painted; every notch lays out the years it crosses.
void window_wheel_up_full_ms(benchmark::State& state) {
    Fenetre f{kPremier, kDernier};
    QWidget* vue = f.memo->viewport();
    const QPointF ici = vue->rect().center();
    for (auto _ : state) {
        state.PauseTiming();
        f.Calculer();  // the years above the end not laid out again
        f.memo->moveCursor(QTextCursor::End);
        Peindre(f.memo);
        state.ResumeTiming();
        for (int cran = 0; cran < 30; ++cran) {
            QWheelEvent molette(ici, vue->mapToGlobal(ici), QPoint(), QPoint(0, 120), Qt::NoButton,
                                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(vue, &molette);
            Peindre(f.memo);
        }
    }
}

// After the full report: one key typed at the end of it.
void window_type_full_ms(benchmark::State& state) {
    Fenetre f{kPremier, kDernier};
    f.Calculer();
    f.memo->moveCursor(QTextCursor::End);
    for (auto _ : state) {
        QTest::keyClick(f.memo, Qt::Key_A);
        Peindre(f.memo);
    }
}

// After the full report: the window and the report area resized.
void window_resize_full_ms(benchmark::State& state) {
    Fenetre f{kPremier, kDernier};
    f.Calculer();
    int pas = 0;
    for (auto _ : state) {
        const int largeur = 329 + (pas++ % 2) * 200;
        f.memo->resize(largeur, 265);
        Peindre(f.memo);
    }
}

struct Enfant {
    double msMontree = 0;
    double rssMo = 0;
};

// Starts the program's measuring copy and reads what it prints.
Enfant LancerProcessus(const char* mode) {
    Enfant enfant;
    const auto debut = std::chrono::steady_clock::now();
    ouvrables::support::Executer(PROCESSUS_FENETRE, {mode}, {}, [&](std::string_view ligne) {
        if (ligne.starts_with("montree"))
            enfant.msMontree =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
                    .count();
        if (ligne.starts_with("rss_mb "))
            enfant.rssMo = std::strtod(std::string{ligne.substr(7)}.c_str(), nullptr);
    });
    return enfant;
}

void startup_ms(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(LancerProcessus("vide").msMontree / 1000.0);
}

void rss_empty_mb(benchmark::State& state) {
    for (auto _ : state) state.counters["valeur"] = LancerProcessus("vide").rssMo;
}

void rss_full_mb(benchmark::State& state) {
    for (auto _ : state) state.counters["valeur"] = LancerProcessus("complet").rssMo;
}

}  // namespace

BENCHMARK(window_report_initial_ms)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(window_report_full_ms)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(window_report_full_legaux_ms)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(window_echeance_ms)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(window_clear_full_ms)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(window_scroll_full_ms)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(window_wheel_up_full_ms)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(window_type_full_ms)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(window_resize_full_ms)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(startup_ms)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(rss_empty_mb)->Iterations(1);
BENCHMARK(rss_full_mb)->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The default rules, whatever the user running this keeps.
    const QTemporaryDir reglages;
    qputenv("XDG_CONFIG_HOME", reglages.path().toLocal8Bit());  // the child's too
    QApplication application(argc, argv);
    return ouvrables::ExecuterBenchmarks(argc, argv);
}
