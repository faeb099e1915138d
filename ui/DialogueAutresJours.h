// The days the user adds to the chosen set of holidays (a date, or a day every
// year, as the report tool's --ferie) and those of the set they drop (as
// --sans), one check box per holiday of the set, by name.
#pragma once

#include <QDialog>
#include <QList>
#include <vector>

#include "core/Regles.h"

QT_BEGIN_NAMESPACE
class QCheckBox;
class QGroupBox;
class QListWidget;
QT_END_NAMESPACE

namespace ouvrables {

class SelecteurDate;

class DialogueAutresJours : public QDialog {
  public:
    // What done() is given when the user asks for the default rules.
    static constexpr int kReglesParDefaut = 2;

    // `motif`: the window's date pattern, for the dates added.
    DialogueAutresJours(const Regles& regles, const QString& motif, QWidget* parent);

    // `regles` with the days added and dropped here.
    Regles Appliquer(Regles regles) const;

  private:
    QGroupBox* CreerAjoutes(const QString& motif);
    QGroupBox* CreerFeriesDeLEnsemble();
    void Ajouter();
    void Retirer();
    void MontrerAjoutes();

    Regles regles_;
    std::vector<JourAjoute> ajoutes_;
    QListWidget* liste_ = nullptr;
    SelecteurDate* date_ = nullptr;
    QCheckBox* chaqueAnnee_ = nullptr;
    QList<std::pair<CleFerie, QCheckBox*>> feries_;
};

// An added day in words: "le 26/12/2025", "chaque année, le 10 juin".
QString DecrireJourAjoute(const JourAjoute& jour, const QString& motif);

}  // namespace ouvrables
