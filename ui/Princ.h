// The main window: two date pickers, the report area and three buttons.
#pragma once

#include <QWidget>
#include <functional>

#include "core/CompteurJours.h"

QT_BEGIN_NAMESPACE
class QDate;
class QDateEdit;
class QLabel;
class QMoveEvent;
class QPlainTextEdit;
class QPushButton;
QT_END_NAMESPACE

namespace ouvrables {

class TF_Princ : public QWidget {
    Q_OBJECT

  public:
    // Shows the text of the final message; the window's own shows a message box.
    using AfficheurMessage = std::function<void(const QString& texte)>;

    explicit TF_Princ(QWidget* parent = nullptr);

    // Lets a test or a benchmark take the message instead of a modal box.
    void RemplacerAfficheurMessage(AfficheurMessage afficheur);

    const CompteurJours& Compteur() const { return compteur_; }

  public slots:
    void FormCreate();
    void DTP_DebutChange(const QDate& date);
    void DTP_FinChange(const QDate& date);
    void Btn_FermerClick();
    void Btn_ClearMemoClick();
    void Btn_CalculerClick();

  protected:
    void moveEvent(QMoveEvent* evenement) override;

  private:
    // Opens the window where it is laid out when it fits the screen's
    // available area there, or else moved the least that makes it fit, its
    // top-left corner on the screen whatever its size.
    void PlacerDansLEcran();
    void CreerPeriode();
    void CreerRapport();
    void CreerBoutons();
    void CreerExplication();
    void OrdonnerTabulation();
    void AfficherMessage(const QString& texte);

    QDateEdit* DTP_Debut = nullptr;
    QDateEdit* DTP_Fin = nullptr;
    QLabel* L_DateDebut = nullptr;
    QLabel* L_DateFin = nullptr;
    QPushButton* Btn_Fermer = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Btn_ClearMemo = nullptr;
    QPushButton* Btn_Calculer = nullptr;
    QLabel* Label1 = nullptr;

    QString motif_;
    CompteurJours compteur_;
    AfficheurMessage afficheur_;
    bool placementAttendu_ = true;  // until the window's frame is known
};

}  // namespace ouvrables
