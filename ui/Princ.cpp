#include "ui/Princ.h"

#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "ui/Application.h"
#include "ui/ConversionDate.h"
#include "ui/Memoire.h"
#include "ui/MotifLocale.h"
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

// The widest range a Qt date picker offers.
const QDate kDatePremiere{100, 1, 1};
const QDate kDateDerniere{9999, 12, 31};

QDateEdit* CreerSelecteur(QWidget* parent, const char* nom, const QString& motif, const QDate& date,
                          const QRect& geometrie) {
    auto* selecteur = new SelecteurDate(parent);
    selecteur->setObjectName(QLatin1String(nom));
    // Digits as the report writes them, where the user's locale would write
    // others (Eastern Arabic digits under ar_EG); the pattern stays the
    // user's.
    selecteur->setLocale(QLocale(QLocale::French, QLocale::France));
    selecteur->setDateRange(kDatePremiere, kDateDerniere);
    selecteur->setDisplayFormat(motif);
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

}  // namespace

TF_Princ::TF_Princ(QWidget* parent)
    : QWidget(parent),
      motif_(MotifDateLocale()),
      compteur_(VersDate(kDebutInitial), VersDate(kFinInitial), MotifDuRapport(motif_)),
      afficheur_([this](const QString& texte) { AfficherMessage(texte); }) {
    setObjectName(QStringLiteral("F_Princ"));
    setWindowTitle(QStringLiteral("Calcul du nombre de jours ouvrables"));
    setWindowIcon(QIcon(QStringLiteral(":/icones/jours-ouvrables.svg")));
    setFont(PoliceFenetre());
    // 740 x 320 outside, less the usual frame and caption.
    resize(724, 281);
    PlacerDansLEcran();

    CreerRapport();
    CreerExplication();
    CreerPeriode();
    CreerBoutons();
    OrdonnerTabulation();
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
    Label1 = CreerLibelle(this, "Label1",
                          QStringLiteral("Calcul des jours ouvrables entre  2 dates incluses\n"
                                         " \n"
                                         "Les samedi sont ouvrables\n"
                                         "le lundi de pentecôte est considéré comme férié"),
                          {384, 24});
    QFont gras = Label1->font();
    gras.setBold(true);
    Label1->setFont(gras);
    Label1->adjustSize();
    TenirAvant(Label1, width());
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

void TF_Princ::OrdonnerTabulation() {
    setTabOrder(DTP_Debut, DTP_Fin);
    setTabOrder(DTP_Fin, Btn_Fermer);
    setTabOrder(Btn_Fermer, Memo1);
    setTabOrder(Memo1, Btn_ClearMemo);
    setTabOrder(Btn_ClearMemo, Btn_Calculer);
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

void TF_Princ::AfficherMessage(const QString& texte) {
    QMessageBox boite(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), texte,
                      QMessageBox::Ok, this);
    boite.setObjectName(QStringLiteral("MessageTotal"));
    boite.setTextFormat(Qt::PlainText);
    boite.adjustSize();
    const QRect ecran = screen()->availableGeometry();
    boite.move(ecran.center() - QPoint(boite.width() / 2, boite.height() / 2));
    boite.exec();
}

}  // namespace ouvrables
