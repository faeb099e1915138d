#include "ui/Princ.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "ui/Application.h"
#include "ui/ConversionDate.h"
#include "ui/DialogueAutresJours.h"
#include "ui/DialogueEcheance.h"
#include "ui/DialogueSemaine.h"
#include "ui/EnregistrementRapport.h"
#include "ui/ExplicationRegles.h"
#include "ui/Memoire.h"
#include "ui/MotifLocale.h"
#include "ui/ReglesEnregistrees.h"
#include "ui/SelecteurDate.h"
#include "ui/ZoneRapport.h"

namespace ouvrables {

namespace {

// A report past this many characters leaves enough freed memory behind, when
// it is replaced or cleared, to be worth handing back to the system (a year's
// block is about 600 characters).
constexpr qsizetype kGrandRapport = 1'000'000;

// Where the window opens, as laid out: the top-left corner of its frame.
constexpr QPoint kPositionFenetre{288, 172};

const QDate kDebutInitial{2012, 12, 14};
const QDate kFinInitial{2013, 1, 9};

SelecteurDate* CreerSelecteur(QWidget* parent, const char* nom, const QString& motif,
                              const QDate& date, const QRect& geometrie) {
    auto* selecteur = new SelecteurDate(motif, parent);
    selecteur->setObjectName(QLatin1String(nom));
    selecteur->setDate(date);
    selecteur->setGeometry(geometrie);
    return selecteur;
}

QLabel* CreerLibelle(QWidget* parent, const char* nom, const QString& texte, QPoint position) {
    auto* libelle = new QLabel(texte, parent);
    libelle->setObjectName(QLatin1String(nom));
    libelle->move(position);
    libelle->adjustSize();  // a label sizes itself to its caption
    return libelle;
}

// Narrows a label whose text would run into the control at its right, or out
// of the window, as it can with a wider fallback font or a larger text size.
void TenirAvant(QLabel* libelle, int droite) {
    const int disponible = droite - libelle->x() - 4;
    if (libelle->width() <= disponible) return;
    QFont police = libelle->font();
    police.setStretch(std::max(60, 100 * disponible / libelle->width()));
    libelle->setFont(police);
    libelle->adjustSize();
}

QPushButton* CreerBouton(QWidget* parent, const char* nom, const QString& texte,
                         const QRect& geometrie) {
    auto* bouton = new QPushButton(texte, parent);
    bouton->setObjectName(QLatin1String(nom));
    bouton->setAutoDefault(false);
    bouton->setGeometry(geometrie);
    return bouton;
}

// The report's own date pattern follows the pickers', so both read alike.
MotifDate MotifDuRapport(const QString& motif) {
    const auto lu = MotifDate::Lire(motif.toStdString());
    return lu ? *lu : MotifDate::ParDefaut();
}

// The window as laid out, inside its frame: 740 x 320 outside, less the
// usual frame and caption.
constexpr QSize kTailleFenetre{724, 281};

// Label1 keeps, at most, its distance to the window's right edge as laid out.
constexpr int kMargeExplication = 724 - 384;

QString VersQString(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// The week's choices, in the order of CB_Semaine.
enum ChoixSemaine : int { kLundiSamedi, kLundiVendredi, kAutreSemaine };

// A control that the wheel changes only once it has the focus: the wheel
// scrolls past it otherwise, and takes no focus.
class MoletteAvecFocus : public QObject {
  public:
    explicit MoletteAvecFocus(QWidget* controle) : QObject(controle) {
        controle->setFocusPolicy(Qt::StrongFocus);
        controle->installEventFilter(this);
    }
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Wheel && !static_cast<QWidget*>(objet)->hasFocus()) {
            evenement->ignore();
            return true;
        }
        return false;
    }
};

// The window's shortcuts (Ctrl+S, Ctrl+P, Ctrl+E) come before the line editing
// of its fields: under X11 a date picker or the report takes Ctrl+E for "end
// of line", and the focus is in a picker from the start, so the deadline
// dialog would not open. Watches the application's events, since Qt asks the
// focused field first.
class RaccourcisDeLaFenetre : public QObject {
  public:
    explicit RaccourcisDeLaFenetre(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::ShortcutOverride) return false;
        const auto* champ = qobject_cast<QWidget*>(objet);
        if (champ == nullptr || champ->window() != fenetre_) return false;
        const QKeySequence touches{static_cast<QKeyEvent*>(evenement)->keyCombination()};
        for (const QAction* action : fenetre_->actions()) {
            if (action->isEnabled() && !action->shortcut().isEmpty() &&
                action->shortcut() == touches) {
                evenement->ignore();  // not the field's: the shortcut fires
                return true;
            }
        }
        return false;
    }

  private:
    QWidget* const fenetre_;
};

// A drop-down list whose list is wide enough for its longest choice. The
// list is made when first shown, not with the window.
class ListeDeroulante : public QComboBox {
  public:
    using QComboBox::QComboBox;

    void showPopup() override {
        int large = 0;
        for (int i = 0; i < count(); ++i)
            large = std::max(large, fontMetrics().horizontalAdvance(itemText(i)));
        view()->setMinimumWidth(large + 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        QComboBox::showPopup();
    }
};

QComboBox* CreerListe(QWidget* parent, const char* nom, const QString& nomAccessible,
                      const QStringList& choix, const QRect& geometrie) {
    auto* liste = new ListeDeroulante(parent);
    liste->setObjectName(QLatin1String(nom));
    liste->setAccessibleName(nomAccessible);
    liste->addItems(choix);
    liste->setGeometry(geometrie);
    liste->setContextMenuPolicy(Qt::ActionsContextMenu);
    new MoletteAvecFocus(liste);
    return liste;
}

}  // namespace

TF_Princ::TF_Princ(QWidget* parent)
    : QWidget(parent),
      motif_(MotifDateLocale()),
      compteur_(VersDate(kDebutInitial), VersDate(kFinInitial), MotifDuRapport(motif_)),
      periodeDuRapport_(VersDate(kDebutInitial), VersDate(kFinInitial)),
      afficheur_([this](const QString& texte) { AfficherMessage(texte); }),
      choixFichier_([this](const QString& propose) {
          return QFileDialog::getSaveFileName(
              this, QStringLiteral("Enregistrer le rapport"), propose,
              QStringLiteral("Texte (*.txt);;Tous les fichiers (*)"));
      }),
      choixImpression_([this](QPrinter& imprimante) {
          QPrintDialog dialogue(&imprimante, this);
          dialogue.setWindowTitle(QStringLiteral("Imprimer le rapport"));
          return dialogue.exec() == QDialog::Accepted;
      }) {
    setObjectName(QStringLiteral("F_Princ"));
    setWindowTitle(QStringLiteral("Calcul du nombre de jours ouvrables"));
    setWindowIcon(QIcon(QStringLiteral(":/icones/jours-ouvrables.svg")));
    setFont(PoliceFenetre());
    resize(kTailleFenetre);
    setMinimumSize(kTailleFenetre);
    PlacerDansLEcran();

    CreerRapport();
    CreerExplication();
    CreerPeriode();
    CreerRegles();
    CreerBoutons();
    CreerActions();
    OrdonnerTabulation();
    RetenirPositions();
    const Regles regles = ReglesEnregistrees();
    compteur_.ChangerRegles(regles);
    DTP_Debut->ChangerRegles(regles);
    DTP_Fin->ChangerRegles(regles);
    MontrerRegles();
    FormCreate();
}

void TF_Princ::CreerPeriode() {
    L_DateDebut =
        CreerLibelle(this, "L_DateDebut", QStringLiteral("Date de début de période :"), {384, 123});
    DTP_Debut = CreerSelecteur(this, "DTP_Debut", motif_, kDebutInitial, {531, 119, 186, 21});
    L_DateFin =
        CreerLibelle(this, "L_DateFin", QStringLiteral("Date de fin de période :"), {384, 154});
    DTP_Fin = CreerSelecteur(this, "DTP_Fin", motif_, kFinInitial, {531, 151, 186, 21});
    TenirAvant(L_DateDebut, DTP_Debut->x());
    TenirAvant(L_DateFin, DTP_Fin->x());
    L_DateDebut->setBuddy(DTP_Debut);
    L_DateFin->setBuddy(DTP_Fin);
    DTP_Debut->setAccessibleName(QStringLiteral("Date de début de période"));
    DTP_Fin->setAccessibleName(QStringLiteral("Date de fin de période"));
    connect(DTP_Debut, &QDateEdit::dateChanged, this, &TF_Princ::DTP_DebutChange);
    connect(DTP_Fin, &QDateEdit::dateChanged, this, &TF_Princ::DTP_FinChange);
}

void TF_Princ::CreerRapport() {
    Memo1 = new ZoneRapport(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Rapport"));
    Memo1->setGeometry(8, 8, 329, 265);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setTabChangesFocus(true);
}

void TF_Princ::CreerExplication() {
    Label1 = CreerLibelle(this, "Label1", TexteExplication(Regles{}), {384, 24});
    QFont gras = Label1->font();
    gras.setBold(true);
    Label1->setFont(gras);
    Label1->adjustSize();
    TenirAvant(Label1, width());
}

// Under the pickers, left of the three buttons and on their rows.
void TF_Princ::CreerRegles() {
    L_Semaine = CreerLibelle(this, "L_Semaine", QStringLiteral("&Semaine :"), {384, 192});
    CB_Semaine = CreerListe(
        this, "CB_Semaine", QStringLiteral("Semaine"),
        {QStringLiteral("du lundi au samedi (jours ouvrables)"),
         QStringLiteral("du lundi au vendredi (jours ouvrés)"), QStringLiteral("Autre…")},
        {460, 188, 150, 21});
    QStringList ensembles;
    for (const Ensemble& e : kEnsembles) ensembles << VersQString(e.nom);
    L_Feries = CreerLibelle(this, "L_Feries", QStringLiteral("&Jours fériés :"), {384, 224});
    CB_Feries = CreerListe(this, "CB_Feries", QStringLiteral("Jours fériés"), ensembles,
                           {460, 220, 150, 21});
    TenirAvant(L_Semaine, CB_Semaine->x());
    TenirAvant(L_Feries, CB_Feries->x());
    L_Semaine->setBuddy(CB_Semaine);
    L_Feries->setBuddy(CB_Feries);
    Btn_AutresJours =
        CreerBouton(this, "Btn_AutresJours", QStringLiteral("&Autres jours…"), {384, 250, 110, 21});
    Btn_AutresJours->setAccessibleName(QStringLiteral("Autres jours"));
    Btn_Echeance =
        CreerBouton(this, "Btn_Echeance", QStringLiteral("Éc&héance…"), {500, 250, 110, 21});
    Btn_Echeance->setAccessibleName(QStringLiteral("Échéance"));
    Btn_Echeance->setToolTip(QStringLiteral("La date N jours après une autre (Ctrl+E)"));
    connect(CB_Semaine, &QComboBox::activated, this, &TF_Princ::CB_SemaineActivated);
    connect(CB_Feries, &QComboBox::activated, this, &TF_Princ::CB_FeriesActivated);
    connect(Btn_AutresJours, &QPushButton::clicked, this, &TF_Princ::Btn_AutresJoursClick);
    connect(Btn_Echeance, &QPushButton::clicked, this, &TF_Princ::OuvrirEcheance);
}

void TF_Princ::CreerBoutons() {
    Btn_Calculer =
        CreerBouton(this, "Btn_Calculer", QStringLiteral("&Calculer"), {616, 188, 100, 21});
    Btn_ClearMemo =
        CreerBouton(this, "Btn_ClearMemo", QStringLiteral("&Clear"), {616, 220, 100, 21});
    Btn_Fermer = CreerBouton(this, "Btn_Fermer", QStringLiteral("&Fermer"), {616, 250, 100, 21});
    connect(Btn_Calculer, &QPushButton::clicked, this, &TF_Princ::Btn_CalculerClick);
    connect(Btn_ClearMemo, &QPushButton::clicked, this, &TF_Princ::Btn_ClearMemoClick);
    connect(Btn_Fermer, &QPushButton::clicked, this, &TF_Princ::Btn_FermerClick);
}

void TF_Princ::CreerActions() {
    const auto creer = [this](const char* nom, const QString& texte, const QKeySequence& touches) {
        auto* action = new QAction(texte, this);
        action->setObjectName(QLatin1String(nom));
        action->setShortcut(touches);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    actionReglesParDefaut_ =
        creer("actionReglesParDefaut", QStringLiteral("Règles par &défaut"), QKeySequence());
    actionEnregistrer_ = creer("actionEnregistrer", QStringLiteral("&Enregistrer le rapport…"),
                               QKeySequence(Qt::CTRL | Qt::Key_S));
    actionImprimer_ =
        creer("actionImprimer", QStringLiteral("&Imprimer…"), QKeySequence(Qt::CTRL | Qt::Key_P));
    actionEcheance_ =
        creer("actionEcheance", QStringLiteral("Éc&héance…"), QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(actionReglesParDefaut_, &QAction::triggered, this, &TF_Princ::RestaurerReglesParDefaut);
    connect(actionEnregistrer_, &QAction::triggered, this, &TF_Princ::EnregistrerLeRapport);
    connect(actionImprimer_, &QAction::triggered, this, &TF_Princ::ImprimerLeRapport);
    connect(actionEcheance_, &QAction::triggered, this, &TF_Princ::OuvrirEcheance);
    new RaccourcisDeLaFenetre(this);
    CB_Semaine->addAction(actionReglesParDefaut_);
    CB_Feries->addAction(actionReglesParDefaut_);
    Memo1->AjouterAuMenu({actionEnregistrer_, actionImprimer_});
    // Nothing to save or print while the report is empty.
    const auto suivre = [this] {
        const bool vide = Memo1->document()->isEmpty();
        actionEnregistrer_->setEnabled(!vide);
        actionImprimer_->setEnabled(!vide);
    };
    connect(Memo1, &QPlainTextEdit::textChanged, this, suivre);
    suivre();
}

// The laid-out order among the original controls; the rules' controls and
// the deadline come right after the end picker.
void TF_Princ::OrdonnerTabulation() {
    setTabOrder(DTP_Debut, DTP_Fin);
    setTabOrder(DTP_Fin, CB_Semaine);
    setTabOrder(CB_Semaine, CB_Feries);
    setTabOrder(CB_Feries, Btn_AutresJours);
    setTabOrder(Btn_AutresJours, Btn_Echeance);
    setTabOrder(Btn_Echeance, Btn_Fermer);
    setTabOrder(Btn_Fermer, Memo1);
    setTabOrder(Memo1, Btn_ClearMemo);
    setTabOrder(Btn_ClearMemo, Btn_Calculer);
}

void TF_Princ::RetenirPositions() {
    for (QWidget* enfant : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (enfant != Memo1) positions_.emplace_back(enfant, enfant->pos());
}

void TF_Princ::resizeEvent(QResizeEvent* evenement) {
    QWidget::resizeEvent(evenement);
    if (Memo1 == nullptr) return;  // still being built
    const QSize ecart = size() - kTailleFenetre;
    Memo1->resize(329 + std::max(0, ecart.width()), 265 + std::max(0, ecart.height()));
    for (const auto& [controle, position] : positions_)
        controle->move(position + QPoint(std::max(0, ecart.width()), 0));
}

void TF_Princ::PlacerDansLEcran() {
    const QScreen* ecran = QGuiApplication::screenAt(kPositionFenetre);
    if (ecran == nullptr) ecran = screen();
    const QRect disponible = ecran->availableGeometry();
    // The frame's size, once the window manager has framed the window; until
    // then, the window's own.
    const QSize exterieur = frameGeometry().size();
    QPoint coin = kPositionFenetre;
    coin.setX(std::max(std::min(coin.x(), disponible.right() + 1 - exterieur.width()),
                       disponible.left()));
    coin.setY(std::max(std::min(coin.y(), disponible.bottom() + 1 - exterieur.height()),
                       disponible.top()));
    move(coin);
}

void TF_Princ::moveEvent(QMoveEvent* evenement) {
    QWidget::moveEvent(evenement);
    // The window manager has just put its frame around the window: now the
    // whole of it is known to fit the screen or not.
    if (placementAttendu_ && frameGeometry().size() != size()) {
        placementAttendu_ = false;
        PlacerDansLEcran();
    }
}

void TF_Princ::RemplacerAfficheurMessage(AfficheurMessage afficheur) {
    afficheur_ = std::move(afficheur);
}

void TF_Princ::RemplacerChoixFichier(ChoixFichier choix) {
    choixFichier_ = std::move(choix);
}

void TF_Princ::RemplacerChoixImpression(ChoixImpression choix) {
    choixImpression_ = std::move(choix);
}

void TF_Princ::FormCreate() {
    compteur_.ChangerDateDebut(VersDate(DTP_Debut->date()));
    compteur_.ChangerDateFin(VersDate(DTP_Fin->date()));
}

void TF_Princ::DTP_DebutChange(const QDate& date) {
    compteur_.ChangerDateDebut(VersDate(date));
}

void TF_Princ::DTP_FinChange(const QDate& date) {
    compteur_.ChangerDateFin(VersDate(date));
}

void TF_Princ::Btn_FermerClick() {
    close();
}

void TF_Princ::Btn_ClearMemoClick() {
    const bool grand = Memo1->document()->characterCount() > kGrandRapport;
    Memo1->clear();
    if (grand) RendreMemoireLibre();
}

void TF_Princ::Btn_CalculerClick() {
    compteur_.CalculerPeriode();
    periodeDuRapport_ = {compteur_.DateDebut(), compteur_.DateFin()};
    // One block per year: a text view lays out ten thousand blocks far faster
    // than two hundred thousand, and shows and copies the same lines.
    const QString texte = QString::fromStdString(compteur_.LeRapport().TexteEnParagraphes());
    const bool grand =
        Memo1->document()->characterCount() > kGrandRapport || texte.size() > kGrandRapport;
    Memo1->setPlainText(texte);
    // Hands back what the report replaced and the copies made on the way freed.
    if (grand) RendreMemoireLibre();
    // The message puts a carriage return after its line feed; a Qt label would
    // draw it as a glyph, and the line feed alone already breaks the line.
    afficheur_(QString::fromStdString(compteur_.TexteMessage()).remove(u'\r'));
}

void TF_Princ::ChangerRegles(Regles regles) {
    // A dropped holiday is one of the set's (as --sans requires).
    for (const Ferie& f : kFeries)
        if (regles.Sans(f.cle) && !Contient(regles.feries, f.cle))
            regles.sans &= ~(1U << static_cast<unsigned>(f.cle));
    compteur_.ChangerRegles(regles);
    DTP_Debut->ChangerRegles(regles);
    DTP_Fin->ChangerRegles(regles);
    if (echeance_ != nullptr) echeance_->ChangerRegles(regles);
    MontrerRegles();
    EnregistrerRegles(regles);
}

void TF_Princ::RestaurerReglesParDefaut() {
    ChangerRegles(Regles{});
}

void TF_Princ::MontrerRegles() {
    const Regles& regles = compteur_.LesRegles();
    if (regles.semaine == Semaine::LundiSamedi) {
        CB_Semaine->setCurrentIndex(kLundiSamedi);
        CB_Semaine->setItemText(kAutreSemaine, QStringLiteral("Autre…"));
    } else if (regles.semaine == Semaine::LundiVendredi) {
        CB_Semaine->setCurrentIndex(kLundiVendredi);
        CB_Semaine->setItemText(kAutreSemaine, QStringLiteral("Autre…"));
    } else {
        CB_Semaine->setCurrentIndex(kAutreSemaine);
        CB_Semaine->setItemText(
            kAutreSemaine, QStringLiteral("Autre : %1").arg(TexteJoursTravailles(regles.semaine)));
    }
    CB_Feries->setCurrentIndex(static_cast<int>(regles.feries));
    Label1->setText(TexteExplication(regles));
    QFont gras = Label1->font();
    gras.setStretch(QFont::AnyStretch);
    Label1->setFont(gras);
    Label1->adjustSize();
    TenirAvant(Label1, Label1->x() + kMargeExplication);
}

void TF_Princ::CB_SemaineActivated(int index) {
    Regles regles = compteur_.LesRegles();
    if (index == kLundiSamedi || index == kLundiVendredi) {
        regles.semaine = index == kLundiSamedi ? Semaine::LundiSamedi : Semaine::LundiVendredi;
        ChangerRegles(std::move(regles));
        return;
    }
    auto* dialogue = new DialogueSemaine(regles.semaine, this);
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialogue, &QDialog::finished, this, [this, dialogue](int resultat) {
        Regles choisies = compteur_.LesRegles();
        if (resultat == QDialog::Accepted) {
            choisies.semaine = dialogue->Choisie();
            ChangerRegles(std::move(choisies));
        } else {
            MontrerRegles();  // back to the week in force
        }
    });
    dialogue->open();
}

void TF_Princ::CB_FeriesActivated(int index) {
    Regles regles = compteur_.LesRegles();
    regles.feries = static_cast<EnsembleFeries>(index);  // the lists in kEnsembles order
    ChangerRegles(std::move(regles));
}

void TF_Princ::Btn_AutresJoursClick() {
    auto* dialogue = new DialogueAutresJours(compteur_.LesRegles(), motif_, this);
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    dialogue->addAction(actionReglesParDefaut_);
    connect(dialogue, &QDialog::finished, this, [this, dialogue](int resultat) {
        if (resultat == QDialog::Accepted)
            ChangerRegles(dialogue->Appliquer(compteur_.LesRegles()));
        else if (resultat == DialogueAutresJours::kReglesParDefaut)
            RestaurerReglesParDefaut();
    });
    dialogue->open();
}

void TF_Princ::OuvrirEcheance() {
    if (echeance_ == nullptr) {
        echeance_ = new DialogueEcheance(motif_, this);
        echeance_->ChangerRegles(compteur_.LesRegles());
    }
    echeance_->ChangerDate(DTP_Debut->date());
    echeance_->show();
    echeance_->raise();
    echeance_->activateWindow();
}

void TF_Princ::EnregistrerLeRapport() {
    if (Memo1->document()->isEmpty()) return;
    const QString propose =
        QDir::home().filePath(NomDuRapport(periodeDuRapport_.first, periodeDuRapport_.second));
    const QString chemin = choixFichier_(propose);
    if (chemin.isEmpty()) return;
    if (const auto erreur = EnregistrerRapport(chemin, Memo1->toPlainText()))
        Avertir(QStringLiteral("Le rapport n'a pas été enregistré dans « %1 » : %2.")
                    .arg(QDir::toNativeSeparators(chemin), *erreur));
}

void TF_Princ::ImprimerLeRapport() {
    if (Memo1->document()->isEmpty()) return;
    QPrinter imprimante;
    QString nom = NomDuRapport(periodeDuRapport_.first, periodeDuRapport_.second);
    nom.chop(4);  // ".txt"
    imprimante.setDocName(nom);
    if (!choixImpression_(imprimante)) return;
    Memo1->print(&imprimante);
}

void TF_Princ::Centrer(QWidget& boite) const {
    boite.adjustSize();
    const QRect ecran = screen()->availableGeometry();
    QPoint coin = frameGeometry().center() - QPoint(boite.width() / 2, boite.height() / 2);
    coin.setX(
        std::clamp(coin.x(), ecran.left(), std::max(ecran.left(), ecran.right() - boite.width())));
    coin.setY(
        std::clamp(coin.y(), ecran.top(), std::max(ecran.top(), ecran.bottom() - boite.height())));
    boite.move(coin);
}

void TF_Princ::AfficherMessage(const QString& texte) {
    QMessageBox boite(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), texte,
                      QMessageBox::Ok, this);
    boite.setObjectName(QStringLiteral("MessageTotal"));
    boite.setTextFormat(Qt::PlainText);
    Centrer(boite);
    boite.exec();
}

void TF_Princ::Avertir(const QString& texte) {
    QMessageBox boite(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), texte,
                      QMessageBox::Ok, this);
    boite.setObjectName(QStringLiteral("MessageErreur"));
    boite.setTextFormat(Qt::PlainText);
    Centrer(boite);
    boite.exec();
}

}  // namespace ouvrables
