// The choice of the working weekdays: seven check boxes, Monday first; any
// non-empty set, as the report tool's --semaine takes.
#pragma once

#include <QDialog>
#include <array>

#include "core/Semaine.h"

QT_BEGIN_NAMESPACE
class QCheckBox;
class QDialogButtonBox;
class QLabel;
QT_END_NAMESPACE

namespace ouvrables {

class DialogueSemaine : public QDialog {
  public:
    DialogueSemaine(Semaine semaine, QWidget* parent);

    Semaine Choisie() const;

  private:
    // OK only while a day is checked.
    void Verifier();

    std::array<QCheckBox*, 7> jours_{};  // in kOrdreSemaine's order
    QLabel* aide_ = nullptr;
    QDialogButtonBox* boutons_ = nullptr;
};

}  // namespace ouvrables
