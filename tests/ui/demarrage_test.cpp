// The window program started without a usable display: one French line on
// standard error naming the display tried, exit status 1, no abort and so no
// core dump.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

namespace {

// The defaults stand for a run that did not end by itself: returned unchanged, they fail both the
// NormalExit and the code 1 comparisons in sansEcran, so a time-out cannot pass for the expected
// refusal.
struct Issue {
    int code = -1;
    QProcess::ExitStatus fin = QProcess::CrashExit;
    QByteArray sortie;
    QByteArray erreurs;
};

// Runs the window program with `arguments` and the session's display
// variables replaced by `variables`, as if started from a terminal without
// that display.
Issue Lancer(const QStringList& variables, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed before the row's own variables go in, so that one the row leaves out is really
    // absent from the child, even when the tests run inside a desktop session.
    for (const char* nom : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        env.remove(QLatin1String(nom));
    // Cut at the first "=" only: "DISPLAY=:199" gives the name DISPLAY and the value ":199", and a
    // value may itself hold further "=" signs.
    for (const QString& v : variables) env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
    QProcess programme;
    programme.setProcessEnvironment(env);
    programme.start(QStringLiteral(PROGRAMME_FENETRE), arguments);
    Issue issue;
    // False after 60 seconds, but also when the program could not be started; both return the
    // default Issue.
    if (!programme.waitForFinished(60000)) {
        programme.kill();
        // Waits for the killed process to be gone, as a QProcess must not be destroyed while its
        // program still runs.
        programme.waitForFinished();
        return issue;
    }
    issue.code = programme.exitCode();
    issue.fin = programme.exitStatus();
    issue.sortie = programme.readAllStandardOutput();
    issue.erreurs = programme.readAllStandardError();
    return issue;
}

}  // namespace

class DemarrageTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The rows rely on nothing answering at display :199. A skip here, in initTestCase, skips
        // all the rows.
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X199")))
            QSKIP("an X server runs on :199 here");
    }

    void sansEcran_data() {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("essai");  // what the line must name
        const QString runtime = QDir::tempPath();
        QTest::newRow("DISPLAY=:199, platform unset")
            << QStringList{QStringLiteral("DISPLAY=:199")} << QStringList{} << "X11, DISPLAY=:199";
        QTest::newRow("DISPLAY=:199, xcb")
            << QStringList{QStringLiteral("DISPLAY=:199"), QStringLiteral("QT_QPA_PLATFORM=xcb")}
            << QStringList{} << "X11, DISPLAY=:199";
        QTest::newRow("no DISPLAY") << QStringList{} << QStringList{} << "X11, DISPLAY non défini";
        QTest::newRow("-display :199")
            << QStringList{} << QStringList{QStringLiteral("-display"), QStringLiteral(":199")}
            << "X11, -display :199";
        QTest::newRow("wayland, no compositor")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"),
                           QStringLiteral("WAYLAND_DISPLAY=jours-ouvrables-absent"),
                           QStringLiteral("XDG_RUNTIME_DIR=") + runtime}
            << QStringList{} << "Wayland, WAYLAND_DISPLAY=jours-ouvrables-absent";
        QTest::newRow("wayland without XDG_RUNTIME_DIR")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland")} << QStringList{} << "Wayland";
    }

    void sansEcran() {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, arguments);
        QFETCH(QString, essai);
        const Issue issue = Lancer(variables, arguments);
        // Compared before the code, since an exit code means something only after a normal exit.
        QCOMPARE(issue.fin, QProcess::NormalExit);  // not killed by SIGABRT
        QCOMPARE(issue.code, 1);
        QCOMPARE(issue.sortie, QByteArray());
        const QString erreurs = QString::fromLocal8Bit(issue.erreurs);
        // One newline, and at the very end: empty output, an unfinished line or a second line from
        // a library all fail.
        QVERIFY2(erreurs.endsWith(u'\n') && erreurs.count(u'\n') == 1, qPrintable(erreurs));
        QVERIFY2(erreurs.startsWith(QStringLiteral("jours-ouvrables : impossible d'ouvrir la "
                                                   "fenêtre, il faut un écran X11 ou Wayland")),
                 qPrintable(erreurs));
        QVERIFY2(erreurs.contains(essai), qPrintable(erreurs));
    }
};

// Guiless, so that the test itself runs without a display; only the child program tries to open
// one.
QTEST_GUILESS_MAIN(DemarrageTest)
#include "demarrage_test.moc"
