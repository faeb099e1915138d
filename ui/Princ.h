// The main window: two date pickers, the rules of the count, the report area
// and three buttons; the deadline dialog, saving and printing the report.
#pragma once

#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "core/CompteurJours.h"

QT_BEGIN_NAMESPACE
class QAction;
class QComboBox;
class QDate;
class QLabel;
class QMoveEvent;
class QPrinter;
class QPushButton;
class QResizeEvent;
QT_END_NAMESPACE

namespace ouvrables {

class DialogueEcheance;
class SelecteurDate;
class ZoneRapport;

class TF_Princ : public QWidget {
    Q_OBJECT

  public:
    // Shows the text of the final message; the window's own shows a message box.
    using AfficheurMessage = std::function<void(const QString& texte)>;
    // Gives the file to save the report to, from the name proposed; empty: none.
    using ChoixFichier = std::function<QString(const QString& propose)>;
    // Sets up the printer; false: nothing to print.
    using ChoixImpression = std::function<bool(QPrinter& imprimante)>;

    explicit TF_Princ(QWidget* parent = nullptr);

    // Let a test or a benchmark take the place of a modal dialog.
    void RemplacerAfficheurMessage(AfficheurMessage afficheur);
    void RemplacerChoixFichier(ChoixFichier choix);
    void RemplacerChoixImpression(ChoixImpression choix);

    const CompteurJours& Compteur() const { return compteur_; }

    // The rules of the count: the controls, Label1, the calendars, the next
    // computation and the deadline follow them, and they are kept for the
    // next run.
    void ChangerRegles(Regles regles);

  public slots:
    void FormCreate();
    void DTP_DebutChange(const QDate& date);
    void DTP_FinChange(const QDate& date);
    void Btn_FermerClick();
    void Btn_ClearMemoClick();
    void Btn_CalculerClick();

    void CB_SemaineActivated(int index);
    void CB_FeriesActivated(int index);
    void Btn_AutresJoursClick();
    void RestaurerReglesParDefaut();
    void OuvrirEcheance();
    void EnregistrerLeRapport();
    void ImprimerLeRapport();

  protected:
    void moveEvent(QMoveEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

  private:
    // Opens the window where it is laid out when it fits the screen's
    // available area there, or else moved the least that makes it fit, its
    // top-left corner on the screen whatever its size.
    void PlacerDansLEcran();
    void CreerPeriode();
    void CreerRapport();
    void CreerBoutons();
    void CreerExplication();
    void CreerRegles();
    void CreerActions();
    void OrdonnerTabulation();
    void RetenirPositions();
    // Shows the rules in the controls and Label1, without keeping them.
    void MontrerRegles();
    void AfficherMessage(const QString& texte);
    void Avertir(const QString& texte);
    // The box centred on the window, within the screen.
    void Centrer(QWidget& boite) const;

    SelecteurDate* DTP_Debut = nullptr;
    SelecteurDate* DTP_Fin = nullptr;
    QLabel* L_DateDebut = nullptr;
    QLabel* L_DateFin = nullptr;
    QPushButton* Btn_Fermer = nullptr;
    ZoneRapport* Memo1 = nullptr;
    QPushButton* Btn_ClearMemo = nullptr;
    QPushButton* Btn_Calculer = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* L_Semaine = nullptr;
    QComboBox* CB_Semaine = nullptr;
    QLabel* L_Feries = nullptr;
    QComboBox* CB_Feries = nullptr;
    QPushButton* Btn_AutresJours = nullptr;
    QPushButton* Btn_Echeance = nullptr;

    QAction* actionReglesParDefaut_ = nullptr;
    QAction* actionEnregistrer_ = nullptr;
    QAction* actionImprimer_ = nullptr;
    QAction* actionEcheance_ = nullptr;
    DialogueEcheance* echeance_ = nullptr;  // made when first opened

    QString motif_;
    CompteurJours compteur_;
    std::pair<Date, Date> periodeDuRapport_;  // of the last computation
    AfficheurMessage afficheur_;
    ChoixFichier choixFichier_;
    ChoixImpression choixImpression_;
    // Where each control but the report sits in the laid-out window: the
    // window grows to the right and down, the report with it.
    std::vector<std::pair<QWidget*, QPoint>> positions_;
    bool placementAttendu_ = true;  // until the window's frame is known
};

}  // namespace ouvrables
