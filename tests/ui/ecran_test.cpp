// The window on screens of several sizes and scales (offscreen, each screen
// described by a file given to the platform, see tests/CMakeLists.txt): it
// opens where laid out when it fits, or else moved the least that makes it
// fit; its labels stay whole at larger text sizes.
#include <QApplication>
#include <QDateEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "tests/ui/AidesFenetre.h"
#include "ui/Application.h"

using ouvrables::TF_Princ;

class EcranTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TF_Princ> fenetre_;
    QStringList messages_;

  private slots:
    void initTestCase() {
        ouvrables::PreparerApplication(*qApp);
        qInfo() << "screen" << QGuiApplication::primaryScreen()->geometry() << "scale"
                << QGuiApplication::primaryScreen()->devicePixelRatio() << "dpi"
                << QGuiApplication::primaryScreen()->logicalDotsPerInch();
    }
    void init() { fenetre_ = OuvrirFenetre(messages_); }
    void cleanup() { fenetre_.reset(); }

    void placement() {
        const QRect disponible = QGuiApplication::primaryScreen()->availableGeometry();
        // Once the platform has framed the window.
        QTRY_VERIFY(fenetre_->frameGeometry().size() != fenetre_->size());
        const QSize cadre = fenetre_->frameGeometry().size();
        const QPoint attendu(
            std::max(std::min(288, disponible.right() + 1 - cadre.width()), disponible.left()),
            std::max(std::min(172, disponible.bottom() + 1 - cadre.height()), disponible.top()));
        QTRY_COMPARE(fenetre_->frameGeometry().topLeft(), attendu);
        if (cadre.width() <= disponible.width() && cadre.height() <= disponible.height())
            QVERIFY(disponible.contains(fenetre_->frameGeometry()));
        // The figure worked out by hand for this screen, if given.
        const QByteArray ecrit = qgetenv("POSITION_ATTENDUE");
        if (!ecrit.isEmpty()) {
            const QList<QByteArray> xy = ecrit.split(',');
            QCOMPARE(fenetre_->frameGeometry().topLeft(), QPoint(xy[0].toInt(), xy[1].toInt()));
        }
        // The layout itself does not move.
        QCOMPARE(fenetre_->size(), QSize(724, 281));
        QCOMPARE(Enfant<QDateEdit>(*fenetre_, "DTP_Debut")->geometry(), QRect(531, 119, 186, 21));
    }

    // Every control inside the window, each label's lines whole, the period
    // labels clear of their pickers.
    void toutEstVisible() {
        for (QWidget* enfant : fenetre_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(fenetre_->rect().contains(enfant->geometry()),
                     qPrintable(enfant->objectName()));
        for (const char* nom : {"Label1", "L_DateDebut", "L_DateFin"}) {
            auto* libelle = Enfant<QLabel>(*fenetre_, nom);
            const QFontMetrics mesure(libelle->font());
            for (const QString& ligne : libelle->text().split(u'\n'))
                QVERIFY2(mesure.horizontalAdvance(ligne) <= libelle->width(),
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(nom), ligne)));
            QVERIFY(libelle->height() >= mesure.lineSpacing() * libelle->text().count(u'\n'));
        }
        QVERIFY(Enfant<QLabel>(*fenetre_, "L_DateDebut")->geometry().right() <
                Enfant<QDateEdit>(*fenetre_, "DTP_Debut")->x());
        QVERIFY(Enfant<QLabel>(*fenetre_, "L_DateFin")->geometry().right() <
                Enfant<QDateEdit>(*fenetre_, "DTP_Fin")->x());
        QVERIFY(Enfant<QLabel>(*fenetre_, "Label1")->geometry().bottom() <
                Enfant<QDateEdit>(*fenetre_, "DTP_Debut")->y());
    }
};

QTEST_MAIN(EcranTest)
#include "ecran_test.moc"
