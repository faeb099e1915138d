/*
 * Shows one check box per weekday and turns the checked ones back into a Semaine. The given week
 * only sets the boxes at the start; after that they alone hold the choice, and Choisie() rebuilds
 * it from them at each call. A toggle runs Verifier(), which disables OK while no day is checked.
 */
#include "ui/DialogueSemaine.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ouvrables {

namespace {

// Each day's name with its own mnemonic: l, m, e, j, v, s, d.
constexpr std::array<const char*, 7> kLibelles{"&lundi",    "&mardi",  "m&ercredi", "&jeudi",
                                               "&vendredi", "&samedi", "&dimanche"};

}  // namespace

DialogueSemaine::DialogueSemaine(Semaine semaine, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DialogueSemaine"));
    setWindowTitle(QStringLiteral("Jours travaillés"));
    auto* disposition = new QVBoxLayout(this);
    auto* consigne = new QLabel(QStringLiteral("Jours travaillés de la semaine :"), this);
    disposition->addWidget(consigne);
    for (std::size_t i = 0; i < jours_.size(); ++i) {
        const std::chrono::weekday jour = kOrdreSemaine[i];
        auto* caseJour = new QCheckBox(QString::fromUtf8(kLibelles[i]), this);
        caseJour->setObjectName(
            QStringLiteral("CB_Jour_%1").arg(QLatin1String(kAbregesJours[jour.c_encoding()])));
        caseJour->setChecked(semaine.Travaille(jour));
        // Connected after setChecked(): Verifier() reads all seven boxes, and the later ones are
        // still null during this loop.
        connect(caseJour, &QCheckBox::toggled, this, &DialogueSemaine::Verifier);
        disposition->addWidget(caseJour);
        jours_[i] = caseJour;
    }
    aide_ = new QLabel(QStringLiteral("Cochez au moins un jour."), this);
    aide_->setObjectName(QStringLiteral("L_AuMoinsUnJour"));
    disposition->addWidget(aide_);
    boutons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(boutons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    disposition->addWidget(boutons_);
    // No toggle has been handled yet, so the state of OK and of the hint is set here for the
    // initial week.
    Verifier();
}

Semaine DialogueSemaine::Choisie() const {
    std::uint8_t masque = 0;
    // The bit is the weekday's C encoding (Sunday is 0), not the box's position: Monday to Friday
    // set bits 1 to 5, a mask of 62.
    for (std::size_t i = 0; i < jours_.size(); ++i)
        if (jours_[i]->isChecked())
            masque |= static_cast<std::uint8_t>(1U << kOrdreSemaine[i].c_encoding());
    return Semaine::DeMasque(masque);
}

void DialogueSemaine::Verifier() {
    const bool vide = Choisie().Vide();
    boutons_->button(QDialogButtonBox::Ok)->setEnabled(!vide);
    aide_->setVisible(vide);
}

}  // namespace ouvrables
