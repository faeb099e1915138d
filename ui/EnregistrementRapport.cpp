/*
 * Names a period's report and writes it through a QSaveFile, whose text reaches the target path
 * only at commit(). A failure to open, write or commit returns the phrase chosen by Raison();
 * nullopt means success.
 */
#include "ui/EnregistrementRapport.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace ouvrables {

namespace {

// Zero padding keeps the width fixed, so that names sort by date: year 987 gives "0987".
QString Iso(Date date) {
    const std::chrono::year_month_day ymd{date};
    return QStringLiteral("%1-%2-%3")
        .arg(static_cast<int>(ymd.year()), 4, 10, QChar(u'0'))
        .arg(static_cast<unsigned>(ymd.month()), 2, 10, QChar(u'0'))
        .arg(static_cast<unsigned>(ymd.day()), 2, 10, QChar(u'0'));
}

QString Raison(const QSaveFile& fichier, const QString& chemin) {
    // The path is examined before the error code, because a folder or a missing parent is a more
    // exact reason than a failed open.
    const QFileInfo info(chemin);
    if (info.isDir()) return QStringLiteral("c'est un dossier");
    if (!info.absoluteDir().exists())
        return QStringLiteral("le dossier « %1 » n'existe pas").arg(info.absolutePath());
    switch (fichier.error()) {
        case QFileDevice::OpenError:
        case QFileDevice::PermissionsError:
            return QStringLiteral("le fichier ne peut pas être créé dans ce dossier (droits ?)");
        case QFileDevice::WriteError:
        case QFileDevice::ResourceError:
            return QStringLiteral("l'écriture a échoué (disque plein ?)");
        case QFileDevice::RenameError:
            return QStringLiteral("le fichier n'a pas pu remplacer l'ancien");
        default:
            return fichier.errorString();
    }
}

}  // namespace

QString NomDuRapport(Date debut, Date fin) {
    return QStringLiteral("rapport-%1-%2.txt").arg(Iso(debut), Iso(fin));
}

std::optional<QString> EnregistrerRapport(const QString& chemin, const QString& lignes) {
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) return Raison(fichier, chemin);
    QByteArray texte = lignes.toUtf8();
    // The last line gets its line feed here; an empty report gives an empty file.
    if (!texte.isEmpty()) texte += '\n';
    // Covers a short write as well as the -1 of an error.
    if (fichier.write(texte) != texte.size()) {
        fichier.cancelWriting();
        return Raison(fichier, chemin);
    }
    if (!fichier.commit()) return Raison(fichier, chemin);
    return std::nullopt;
}

}  // namespace ouvrables
