/*
 * Lets the user add holidays and untick those of the current set, on a working copy of the rules'
 * added days. The buttons edit that copy and then rebuild the list from it, so list rows and
 * vector indexes stay in step. The caller's rules are not touched: after the dialog closes,
 * Appliquer() writes the added days and the unticked holidays into the rules it is given. Asking
 * for the default rules closes the dialog with a result code of its own.
 */
#include "ui/DialogueAutresJours.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/ConversionDate.h"
#include "ui/SelecteurDate.h"

namespace ouvrables {

namespace {

// A string_view need not end with a null character, so its length is passed explicitly.
QString VersQString(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

}  // namespace

QString DecrireJourAjoute(const JourAjoute& jour, const QString& motif) {
    const auto mois = static_cast<int>(static_cast<unsigned>(jour.jour.month()));
    const auto j = static_cast<int>(static_cast<unsigned>(jour.jour.day()));
    // Year 0 means every year; any other year gives one full date, written in the caller's format.
    if (jour.annee != 0)
        return QStringLiteral("le %1").arg(QDate(jour.annee, mois, j).toString(motif));
    const QLocale francais(QLocale::French, QLocale::France);
    const QString quand = QStringLiteral("%1 %2").arg(j).arg(francais.monthName(mois));
    // 29 February exists in leap years only, so year 0 with 29 February reads "chaque année
    // bissextile, le 29 février".
    return mois == 2 && j == 29 ? QStringLiteral("chaque année bissextile, le %1").arg(quand)
                                : QStringLiteral("chaque année, le %1").arg(quand);
}

DialogueAutresJours::DialogueAutresJours(const Regles& regles, const QString& motif,
                                         QWidget* parent)
    : QDialog(parent), regles_(regles), ajoutes_(regles.ajoutes) {
    setObjectName(QStringLiteral("DialogueAutresJours"));
    setWindowTitle(QStringLiteral("Autres jours fériés"));
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(CreerAjoutes(motif));
    disposition->addWidget(CreerFeriesDeLEnsemble());
    auto* boutons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    QPushButton* defaut = boutons->button(QDialogButtonBox::RestoreDefaults);
    defaut->setText(QStringLiteral("Règles par &défaut"));
    defaut->setObjectName(QStringLiteral("Btn_ReglesParDefaut"));
    // Without this, the button would become the default when focused, and Enter would restore the
    // default rules instead of confirming.
    defaut->setAutoDefault(false);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // done() bypasses accept() and reject(), so the caller can tell this choice from OK and Cancel
    // by the result of exec().
    connect(defaut, &QPushButton::clicked, this, [this] { done(kReglesParDefaut); });
    disposition->addWidget(boutons);
    boutons->button(QDialogButtonBox::Ok)->setDefault(true);
    // Needs both the list and the date field, so it can only run after CreerAjoutes().
    MontrerAjoutes();
}

QGroupBox* DialogueAutresJours::CreerAjoutes(const QString& motif) {
    auto* groupe = new QGroupBox(QStringLiteral("Jours fériés ajoutés"), this);
    groupe->setObjectName(QStringLiteral("GB_Ajoutes"));
    auto* grille = new QGridLayout(groupe);
    liste_ = new QListWidget(groupe);
    liste_->setObjectName(QStringLiteral("LW_JoursAjoutes"));
    liste_->setAccessibleName(QStringLiteral("Jours fériés ajoutés"));
    liste_->setMaximumHeight(90);
    auto* libelle = new QLabel(QStringLiteral("&Jour :"), groupe);
    date_ = new SelecteurDate(motif, groupe);
    date_->setObjectName(QStringLiteral("DE_JourAjoute"));
    date_->setAccessibleName(QStringLiteral("Jour à ajouter"));
    date_->setDate(QDate::currentDate());
    // Gives the picker the rules the dialog was opened with; days added or unticked afterwards are
    // not passed on to it.
    date_->ChangerRegles(regles_);
    libelle->setBuddy(date_);
    chaqueAnnee_ = new QCheckBox(QStringLiteral("&Chaque année"), groupe);
    chaqueAnnee_->setObjectName(QStringLiteral("CB_ChaqueAnnee"));
    auto* ajouter = new QPushButton(QStringLiteral("&Ajouter"), groupe);
    ajouter->setObjectName(QStringLiteral("Btn_Ajouter"));
    ajouter->setAutoDefault(false);
    auto* retirer = new QPushButton(QStringLiteral("&Retirer"), groupe);
    retirer->setObjectName(QStringLiteral("Btn_Retirer"));
    retirer->setAutoDefault(false);
    connect(ajouter, &QPushButton::clicked, this, &DialogueAutresJours::Ajouter);
    connect(retirer, &QPushButton::clicked, this, &DialogueAutresJours::Retirer);
    grille->addWidget(liste_, 0, 0, 1, 4);
    grille->addWidget(libelle, 1, 0);
    grille->addWidget(date_, 1, 1);
    grille->addWidget(chaqueAnnee_, 1, 2);
    grille->addWidget(ajouter, 1, 3);
    grille->addWidget(retirer, 2, 3);
    return groupe;
}

QGroupBox* DialogueAutresJours::CreerFeriesDeLEnsemble() {
    const Ensemble& ensemble = EnsembleDe(regles_.feries);
    auto* groupe = new QGroupBox(
        QStringLiteral("Jours fériés de l'ensemble « %1 » (décocher : jour travaillé)")
            .arg(VersQString(ensemble.nom)),
        this);
    groupe->setObjectName(QStringLiteral("GB_FeriesEnsemble"));
    auto* grille = new QGridLayout(groupe);
    // Half the entries, rounded up, filled column by column: with 11 entries, 6 go in the first
    // column and 5 in the second, entry 6 landing at row 0, column 1. An empty set gives 0, but
    // the loop that divides by it does not run.
    const int parColonne = (static_cast<int>(ensemble.entrees.size()) + 1) / 2;
    int i = 0;
    for (const EntreeFerie& entree : ensemble.entrees) {
        const Ferie& ferie = FerieDe(entree.cle);
        auto* caseFerie = new QCheckBox(VersQString(ferie.nom), groupe);
        caseFerie->setObjectName(QStringLiteral("CB_Ferie_%1").arg(VersQString(ferie.texte)));
        // Ticked means the holiday is kept; the rules record the opposite, the dropped ones.
        caseFerie->setChecked(!regles_.Sans(entree.cle));
        grille->addWidget(caseFerie, i % parColonne, i / parColonne);
        // Keeps each key with its box so that Appliquer() can read the answers back; the group box
        // owns the check box.
        feries_.append({entree.cle, caseFerie});
        ++i;
    }
    return groupe;
}

void DialogueAutresJours::Ajouter() {
    const QDate date = date_->date();
    // With the box ticked, 1 May 2013 is stored as year 0, month 5, day 1: the picker's year is
    // ignored.
    const JourAjoute jour{chaqueAnnee_->isChecked() ? Annee{0} : static_cast<Annee>(date.year()),
                          std::chrono::month{static_cast<unsigned>(date.month())} /
                              std::chrono::day{static_cast<unsigned>(date.day())}};
    // A day already in the list is not added twice.
    if (std::find(ajoutes_.begin(), ajoutes_.end(), jour) == ajoutes_.end())
        ajoutes_.push_back(jour);
    MontrerAjoutes();
}

void DialogueAutresJours::Retirer() {
    const int ligne = liste_->currentRow();
    // Covers no selection (-1) and also the "(aucun)" line, which sits at row 0 while the vector
    // is empty.
    if (ligne < 0 || ligne >= static_cast<int>(ajoutes_.size())) return;
    ajoutes_.erase(ajoutes_.begin() + ligne);
    MontrerAjoutes();
}

void DialogueAutresJours::MontrerAjoutes() {
    liste_->clear();
    for (const JourAjoute& jour : ajoutes_)
        liste_->addItem(DecrireJourAjoute(jour, date_->displayFormat()));
    // The placeholder matches no entry, hence the list disabled along with it.
    if (ajoutes_.empty()) liste_->addItem(QStringLiteral("(aucun)"));
    liste_->setEnabled(!ajoutes_.empty());
}

// Works on its own copy and changes only the added and dropped days; the other rules come back as
// given.
Regles DialogueAutresJours::Appliquer(Regles regles) const {
    regles.ajoutes = ajoutes_;
    // Starts again from nothing dropped, so that a holiday ticked again is restored; only the
    // boxes now unticked are dropped.
    regles.sans = 0;
    for (const auto& [cle, caseFerie] : feries_)
        if (!caseFerie->isChecked()) regles.Retirer(cle);
    return regles;
}

}  // namespace ouvrables
