/*
 * Builds the deadline dialog and keeps its result field equal to the start date moved by the
 * chosen number of working days. Changes of the date, the number or the rules lead to Calculer(),
 * which reads both input widgets, asks the library's rules for the deadline and writes it, or an
 * out-of-calendar message, in the field. The rules are held twice, as regles_ and as its converted
 * form publiques_, and ChangerRegles() must change the two together.
 */
#include "ui/DialogueEcheance.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/ConversionDate.h"
#include "ui/SelecteurDate.h"

namespace ouvrables {

namespace {

// A pattern that MotifDate cannot read gives the default one, so motif_ always holds a usable
// pattern.
MotifDate LireMotif(const QString& motif) {
    const auto lu = MotifDate::Lire(motif.toStdString());
    return lu ? *lu : MotifDate::ParDefaut();
}

}  // namespace

DialogueEcheance::DialogueEcheance(const QString& motif, QWidget* parent)
    : QDialog(parent), motif_(LireMotif(motif)) {
    setObjectName(QStringLiteral("DialogueEcheance"));
    setWindowTitle(QStringLiteral("Échéance"));
    auto* disposition = new QVBoxLayout(this);
    auto* champs = new QFormLayout;
    disposition->addLayout(champs);

    date_ = new SelecteurDate(motif, this);
    date_->setObjectName(QStringLiteral("DE_Depart"));
    date_->setAccessibleName(QStringLiteral("Date de départ"));
    champs->addRow(QStringLiteral("&Date de départ :"), date_);

    jours_ = new QSpinBox(this);
    jours_->setObjectName(QStringLiteral("SB_Jours"));
    jours_->setAccessibleName(QStringLiteral("Nombre de jours"));
    jours_->setRange(-kJoursMax, kJoursMax);
    jours_->setValue(10);
    jours_->setAlignment(Qt::AlignRight);
    champs->addRow(QStringLiteral("&Nombre de jours :"), jours_);

    explication_ = new QLabel(this);
    explication_->setObjectName(QStringLiteral("L_ExplicationEcheance"));
    explication_->setWordWrap(true);
    champs->addRow(explication_);

    auto* ligne = new QHBoxLayout;
    resultat_ = new QLineEdit(this);
    resultat_->setObjectName(QStringLiteral("LE_Echeance"));
    resultat_->setAccessibleName(QStringLiteral("Échéance"));
    resultat_->setReadOnly(true);
    // Measured in the field's own font, 36 zeros wide, so the width follows the text size.
    resultat_->setMinimumWidth(resultat_->fontMetrics().horizontalAdvance(QString(36, u'0')));
    auto* copier = new QPushButton(QStringLiteral("Co&pier"), this);
    copier->setObjectName(QStringLiteral("Btn_CopierEcheance"));
    copier->setAccessibleName(QStringLiteral("Copier l'échéance"));
    // Push buttons in a QDialog are auto-default: with the focus, this one would take Enter from
    // Close.
    copier->setAutoDefault(false);
    ligne->addWidget(resultat_);
    ligne->addWidget(copier);
    auto* libelle = new QLabel(QStringLiteral("É&chéance :"), this);
    // The row's field is a layout, for which QFormLayout sets no buddy; without this line the
    // label's mnemonic would reach nothing.
    libelle->setBuddy(resultat_);
    champs->addRow(libelle, ligne);

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* fermer = boutons->button(QDialogButtonBox::Close);
    fermer->setDefault(true);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    disposition->addWidget(boutons);
    // The dialog takes its size from its contents and cannot be resized by the user.
    disposition->setSizeConstraint(QLayout::SetFixedSize);

    connect(copier, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(resultat_->text()); });
    // Connected only once resultat_ exists: the setValue(10) above would otherwise run Calculer()
    // on a null field.
    connect(date_, &QDateEdit::dateChanged, this, &DialogueEcheance::Calculer);
    connect(jours_, &QSpinBox::valueChanged, this, &DialogueEcheance::Calculer);
    // regles_ already equals Regles{}, so publiques_ is not converted here and keeps its default
    // value, which must mean the same rules. The call is for the picker, the explanation and the
    // first result.
    ChangerRegles(Regles{});
}

void DialogueEcheance::ChangerRegles(const Regles& regles) {
    if (regles != regles_) {
        regles_ = regles;
        publiques_ = ReglesPubliques(regles);
    }
    // Done even when the rules are unchanged, since the constructor counts on it to fill the
    // fields.
    date_->ChangerRegles(regles);
    explication_->setText(
        QStringLiteral("jours %1 après la date de départ, qui n'est pas comptée "
                       "(avant elle si le nombre est négatif)")
            .arg(regles.Ouvres() ? QStringLiteral("ouvrés") : QStringLiteral("ouvrables")));
    Calculer();
}

void DialogueEcheance::ChangerDate(const QDate& date) {
    // A new date reaches Calculer() through dateChanged; the same date emits nothing, and the
    // result already stands.
    date_->setDate(date);
}

QString DialogueEcheance::Resultat() const {
    return resultat_->text();
}

void DialogueEcheance::Calculer() {
    const std::int32_t n = jours_->value();
    const auto echeance = publiques_.Ajouter(n, VersDatePublique(VersDate(date_->date())));
    if (echeance) {
        resultat_->setText(QString::fromStdString(motif_.Texte(DepuisDatePublique(*echeance))));
    } else {
        // Past either end of years 1 to 9999: the picker's dates are within them.
        const Date borne = n > 0 ? EncodeDate(kAnneeMax, 12, 31) : EncodeDate(kAnneeMin, 1, 1);
        // With dd/MM/yyyy, 10 days from 31/12/9999 give "hors du calendrier : après le
        // 31/12/9999".
        resultat_->setText(QStringLiteral("hors du calendrier : %1 le %2")
                               .arg(n > 0 ? QStringLiteral("après") : QStringLiteral("avant"),
                                    QString::fromStdString(motif_.Texte(borne))));
    }
}

}  // namespace ouvrables
