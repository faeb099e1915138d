#include "ui/Ecran.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>

namespace ouvrables {

namespace {

// A message of Qt's, kept with its context until the display is open.
struct Message {
    QtMsgType type;
    QByteArray fichier;
    int ligne;
    QByteArray fonction;
    QByteArray categorie;
    QString texte;
};

QString gPlateformeDemandee;  // -platform NAME on the command line
QString gEcranDemande;        // -display NAME
QtMessageHandler gPrecedent = nullptr;
bool gActive = false;
QList<Message>* gRetenus = nullptr;
// Standard error while the watch lasts: libraries under Qt's plugins (such
// as libwayland's "error: XDG_RUNTIME_DIR is invalid...") write to it
// directly. It goes to a temporary file, and the real one is kept here.
int gErreurs = -1;
std::FILE* gTampon = nullptr;

// Gives standard error back, and what was written to it meanwhile if
// `recopier`.
void RendreErreurs(bool recopier) {
    if (gErreurs < 0) return;
    std::fflush(stderr);
    dup2(gErreurs, STDERR_FILENO);
    close(gErreurs);
    gErreurs = -1;
    if (recopier) {
        std::rewind(gTampon);
        char morceau[4096];
        std::size_t lu = 0;
        while ((lu = std::fread(morceau, 1, sizeof morceau, gTampon)) > 0)
            std::fwrite(morceau, 1, lu, stderr);
        std::fflush(stderr);
    }
    std::fclose(gTampon);
    gTampon = nullptr;
}

// The platforms that Qt tried, from its messages ("... platform plugin
// "xcb" ..."), or else from the environment, as Qt picks them.
QStringList PlateformesEssayees() {
    QStringList plateformes;
    static const QRegularExpression nom(QStringLiteral("platform plugin \"([^\"]+)\""));
    if (gRetenus != nullptr)
        for (const Message& m : *gRetenus) {
            const QRegularExpressionMatch trouve = nom.match(m.texte);
            if (trouve.hasMatch() && !plateformes.contains(trouve.captured(1)))
                plateformes << trouve.captured(1);
        }
    if (plateformes.isEmpty()) {
        const QString demande = !gPlateformeDemandee.isEmpty()
                                    ? gPlateformeDemandee
                                    : qEnvironmentVariable("QT_QPA_PLATFORM");
        plateformes = demande.isEmpty() ? QStringList{QStringLiteral("xcb")}
                                        : demande.split(u';', Qt::SkipEmptyParts);
    }
    return plateformes;
}

bool ModuleAbsent(const QString& plateforme) {
    if (gRetenus == nullptr) return false;
    const QString absent =
        QStringLiteral("Could not find the Qt platform plugin \"%1\"").arg(plateforme);
    for (const Message& m : *gRetenus)
        if (m.texte.contains(absent)) return true;
    return false;
}

// What was tried, in words: "X11 (DISPLAY=:199)", "Wayland (WAYLAND_DISPLAY=wayland-0)".
QString Essai(const QString& plateforme) {
    QString essai;
    if (plateforme.startsWith(QLatin1String("xcb"))) {
        const QString ecran = qEnvironmentVariable("DISPLAY");
        if (!gEcranDemande.isEmpty())
            essai = QStringLiteral("X11, -display %1").arg(gEcranDemande);
        else if (ecran.isEmpty())
            essai = QStringLiteral("X11, DISPLAY non défini");
        else
            essai = QStringLiteral("X11, DISPLAY=%1").arg(ecran);
    } else if (plateforme.startsWith(QLatin1String("wayland"))) {
        const QString ecran = qEnvironmentVariable("WAYLAND_DISPLAY");
        essai = ecran.isEmpty() ? QStringLiteral("Wayland, WAYLAND_DISPLAY non défini")
                                : QStringLiteral("Wayland, WAYLAND_DISPLAY=%1").arg(ecran);
    } else {
        essai = QStringLiteral("plateforme Qt « %1 »").arg(plateforme);
    }
    if (ModuleAbsent(plateforme)) essai += QStringLiteral(", module Qt absent");
    return essai;
}

[[noreturn]] void EcranIntrouvable() {
    QStringList essais;
    for (const QString& plateforme : PlateformesEssayees()) essais << Essai(plateforme);
    const QByteArray ligne =
        QStringLiteral(
            "jours-ouvrables : impossible d'ouvrir la fenêtre, il faut un écran X11 "
            "ou Wayland (essayé : %1).\n")
            .arg(essais.join(QStringLiteral(" ; ")))
            .toLocal8Bit();
    RendreErreurs(false);
    // Written at once; no exit handler runs in a half-built application.
    [[maybe_unused]] const ssize_t ecrit =
        write(STDERR_FILENO, ligne.constData(), static_cast<std::size_t>(ligne.size()));
    _exit(1);
}

void Retenir(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (type == QtFatalMsg) EcranIntrouvable();
    gRetenus->append(
        {type, contexte.file, contexte.line, contexte.function, contexte.category, texte});
}

}  // namespace

SurveillanceEcran::SurveillanceEcran(int argc, const char* const* argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray option(argv[i]);
        if (option.startsWith("--")) option.remove(0, 1);  // Qt takes both
        if (option == "-platform") gPlateformeDemandee = QString::fromLocal8Bit(argv[i + 1]);
        if (option == "-display") gEcranDemande = QString::fromLocal8Bit(argv[i + 1]);
    }
    gRetenus = new QList<Message>;
    std::fflush(stderr);
    gTampon = std::tmpfile();
    if (gTampon != nullptr) {
        gErreurs = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        if (gErreurs < 0 || dup2(fileno(gTampon), STDERR_FILENO) < 0) {
            if (gErreurs >= 0) close(gErreurs);
            gErreurs = -1;
            std::fclose(gTampon);
            gTampon = nullptr;
        }
    }
    gPrecedent = qInstallMessageHandler(Retenir);
    gActive = true;
}

SurveillanceEcran::~SurveillanceEcran() {
    Terminer();
}

void SurveillanceEcran::Terminer() {
    if (!gActive) return;
    gActive = false;
    qInstallMessageHandler(gPrecedent);
    RendreErreurs(true);
    for (const Message& m : *gRetenus) {
        const QMessageLogContext contexte(m.fichier.isNull() ? nullptr : m.fichier.constData(),
                                          m.ligne,
                                          m.fonction.isNull() ? nullptr : m.fonction.constData(),
                                          m.categorie.isNull() ? nullptr : m.categorie.constData());
        qt_message_output(m.type, contexte, m.texte);
    }
    delete gRetenus;
    gRetenus = nullptr;
}

}  // namespace ouvrables
