/*
 * Composes the rules' description from the week, the set of holidays and the user's changes to it;
 * the default rules skip all this for a fixed text. TexteJoursTravailles() words the week and also
 * serves on its own.
 */
#include "ui/ExplicationRegles.h"

#include <QStringList>
#include <bit>

namespace ouvrables {

namespace {

// The length is passed because a string_view need not end with a null character.
QString VersQString(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

QString Minuscule(std::chrono::weekday jour) {
    return VersQString(NomJour(jour)).toLower();
}

// "1 jour férié ajouté", "2 jours fériés ajoutés".
QString Nombre(int n, const QString& singulier, const QString& pluriel) {
    // French keeps the singular for 0 and 1.
    return QStringLiteral("%1 %2").arg(n).arg(n > 1 ? pluriel : singulier);
}

}  // namespace

QString TexteJoursTravailles(Semaine semaine) {
    QStringList abreges;
    int premier = -1, dernier = -1, series = 0;
    for (int i = 0; i < 7; ++i) {
        const std::chrono::weekday jour = kOrdreSemaine[static_cast<std::size_t>(i)];
        if (!semaine.Travaille(jour)) continue;
        abreges << VersQString(kAbregesJours[jour.c_encoding()]);
        // A gap since the last working day opens a new run. For lun, mar, jeu, ven, position 3
        // follows 1, so series reaches 2 and the days are listed. Sunday and Monday, positions 6
        // and 0, do not join.
        if (premier < 0 || dernier != i - 1) ++series;
        if (premier < 0) premier = i;
        dernier = i;
    }
    const auto jour = [](int i) { return Minuscule(kOrdreSemaine[static_cast<std::size_t>(i)]); };
    // An empty week has no run and gives an empty string.
    if (series != 1) return abreges.join(QStringLiteral(", "));
    if (premier == dernier) return QStringLiteral("le %1").arg(jour(premier));
    return QStringLiteral("du %1 au %2").arg(jour(premier), jour(dernier));
}

QString TexteExplication(const Regles& regles) {
    if (regles.ParDefaut())
        return QStringLiteral(
            "Calcul des jours ouvrables entre  2 dates incluses\n"
            " \n"
            "Les samedi sont ouvrables\n"
            "le lundi de pentecôte est considéré comme férié");
    QStringList lignes;
    lignes << QStringLiteral("Calcul des jours %1 entre 2 dates incluses")
                  .arg(regles.Ouvres() ? QStringLiteral("ouvrés") : QStringLiteral("ouvrables"));
    lignes << QStringLiteral("Semaine : %1").arg(TexteJoursTravailles(regles.semaine));
    lignes << QStringLiteral("Jours fériés : %1").arg(VersQString(EnsembleDe(regles.feries).nom));
    QStringList changes;
    if (!regles.ajoutes.empty())
        changes << Nombre(static_cast<int>(regles.ajoutes.size()), QStringLiteral("jour ajouté"),
                          QStringLiteral("jours ajoutés"));
    // Each dropped holiday is one bit of the mask, so the count is its number of set bits: 0b101
    // gives "2 jours retirés".
    if (regles.sans != 0)
        changes << Nombre(std::popcount(regles.sans), QStringLiteral("jour retiré"),
                          QStringLiteral("jours retirés"));
    // With no change, a single space holds the fourth line, so the text keeps its height.
    lignes << (changes.isEmpty() ? QStringLiteral(" ") : changes.join(QStringLiteral(", ")));
    return lignes.join(u'\n');
}

}  // namespace ouvrables
