/*
 * Turns the rules of the count into text settings and back. Writing keeps the week and the holiday
 * set only where they differ from a default Regles, and reading starts from such a default and
 * lays over it the values it can parse, so an absent key leaves the default in place. Both
 * directions go through the same four keys and the same settings object, so a change to a text
 * form must be made in its writer and its reader together.
 */
#include "ui/ReglesEnregistrees.h"

#include <QDate>
#include <QRegularExpression>
#include <QSettings>
#include <algorithm>
#include <memory>

namespace ouvrables {

namespace {

// The four keys share the "regles/" prefix because EnregistrerRegles clears that whole group
// before writing; a key outside it would outlive a reset.
const QString kSemaine = QStringLiteral("regles/semaine");
const QString kEnsemble = QStringLiteral("regles/feries");
const QString kAjoutes = QStringLiteral("regles/ajoutes");
const QString kSans = QStringLiteral("regles/sans");

QString VersQString(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// The application's settings file (see the header).
std::unique_ptr<QSettings> Reglages() {
    // Held by pointer because a QSettings can be neither copied nor moved; its destruction at the
    // end of the caller writes pending changes out.
    return std::make_unique<QSettings>(QStringLiteral("jours-ouvrables"),
                                       QStringLiteral("jours-ouvrables"));
}

void Ignorer(const QSettings& reglages, const QString& cle, const QString& valeur,
             const char* attendu) {
    qWarning("jours-ouvrables : réglage %s ignoré dans %s : « %s » n'est pas %s",
             qUtf8Printable(cle), qUtf8Printable(reglages.fileName()), qUtf8Printable(valeur),
             attendu);
}

}  // namespace

// Year 0 means every year and is left out: 1 May gives "05-01", and with the year 2025
// "2025-05-01".
QString TexteJourAjoute(const JourAjoute& jour) {
    const auto mois = static_cast<unsigned>(jour.jour.month());
    const auto j = static_cast<unsigned>(jour.jour.day());
    const QString moisJour =
        QStringLiteral("%1-%2").arg(mois, 2, 10, QChar(u'0')).arg(j, 2, 10, QChar(u'0'));
    return jour.annee == 0 ? moisJour
                           : QStringLiteral("%1-%2")
                                 .arg(static_cast<int>(jour.annee), 4, 10, QChar(u'0'))
                                 .arg(moisJour);
}

std::optional<JourAjoute> LireJourAjoute(const QString& texte) {
    static const QRegularExpression forme(QStringLiteral("^(?:(\\d{4})-)?(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch lu = forme.match(texte);
    if (!lu.hasMatch()) return std::nullopt;
    // A missing year becomes 0, which the check below accepts only when no year was written. So
    // "02-29" passes, while "2023-02-29" is refused.
    const int annee = lu.captured(1).isEmpty() ? 0 : lu.captured(1).toInt();
    const int mois = lu.captured(2).toInt();
    const int jour = lu.captured(3).toInt();
    // Every year: any day of the month in a leap year (29 February too).
    if (annee < (lu.captured(1).isEmpty() ? 0 : kAnneeMin) || annee > kAnneeMax ||
        !QDate(annee == 0 ? 2000 : annee, mois, jour).isValid())
        return std::nullopt;
    return JourAjoute{static_cast<Annee>(annee), std::chrono::month{static_cast<unsigned>(mois)} /
                                                     std::chrono::day{static_cast<unsigned>(jour)}};
}

Regles ReglesEnregistrees() {
    const auto reglages = Reglages();
    Regles regles;
    if (const QString semaine = reglages->value(kSemaine).toString(); !semaine.isEmpty()) {
        const LectureSemaine lu = LireSemaine(semaine.toStdString());
        if (lu.refus == RefusSemaine::Aucun)
            regles.semaine = lu.semaine;
        else
            Ignorer(*reglages, kSemaine, semaine, "une semaine (par exemple lun-ven)");
    }
    if (const QString feries = reglages->value(kEnsemble).toString(); !feries.isEmpty()) {
        if (const auto ensemble = EnsembleParTexte(feries.toStdString()))
            regles.feries = *ensemble;
        else
            Ignorer(*reglages, kEnsemble, feries,
                    "un ensemble de jours fériés (par exemple legaux)");
    }
    // toStringList also turns a lone string into a list of one, the form a single entry takes in
    // an INI file.
    for (const QString& texte : reglages->value(kAjoutes).toStringList()) {
        if (const auto jour = LireJourAjoute(texte)) {
            if (std::find(regles.ajoutes.begin(), regles.ajoutes.end(), *jour) ==
                regles.ajoutes.end())
                regles.ajoutes.push_back(*jour);
        } else {
            Ignorer(*reglages, kAjoutes, texte, "un jour MM-JJ ni une date AAAA-MM-JJ");
        }
    }
    // Must come after the holiday set is read, since a key counts only if regles.feries contains
    // it.
    for (const QString& texte : reglages->value(kSans).toStringList()) {
        const auto cle = CleParTexte(texte.toStdString());
        if (cle && Contient(regles.feries, *cle))
            regles.Retirer(*cle);
        else
            Ignorer(*reglages, kSans, texte, "la clé d'un jour férié de l'ensemble choisi");
    }
    return regles;
}

void EnregistrerRegles(const Regles& regles) {
    const auto reglages = Reglages();
    // Cleared first because default values are not written below: going back to the default week
    // would otherwise leave the old one stored.
    reglages->remove(QStringLiteral("regles"));
    const Regles defaut;
    if (regles.semaine != defaut.semaine)
        reglages->setValue(kSemaine, VersQString(TexteSemaine(regles.semaine)));
    if (regles.feries != defaut.feries)
        reglages->setValue(kEnsemble, VersQString(TexteEnsemble(regles.feries)));
    QStringList ajoutes;
    for (const JourAjoute& jour : regles.ajoutes) ajoutes << TexteJourAjoute(jour);
    if (!ajoutes.isEmpty()) reglages->setValue(kAjoutes, ajoutes);
    QStringList sans;
    // Walking kFeries gives the keys in the table's order, whatever the order of removal.
    for (const Ferie& f : kFeries)
        if (regles.Sans(f.cle)) sans << VersQString(f.texte);
    if (!sans.isEmpty()) reglages->setValue(kSans, sans);
}

}  // namespace ouvrables
