// The deadline: the date N working days after a date, under the window's
// rules, as the report tool's --ajouter gives it (the date itself is not
// counted; N < 0 counts back). The result follows the date and N as they
// change, and can be selected and copied.
#pragma once

#include <QDialog>

#include "core/MotifDate.h"
#include "core/Regles.h"
#include "programmes/ReglesPubliques.h"

QT_BEGIN_NAMESPACE
class QLabel;
class QLineEdit;
class QSpinBox;
QT_END_NAMESPACE

namespace ouvrables {

class SelecteurDate;

class DialogueEcheance : public QDialog {
  public:
    inline static constexpr int kJoursMax = 4'000'000;

    // `motif`: the window's date pattern, for the picker and the result.
    DialogueEcheance(const QString& motif, QWidget* parent);

    void ChangerRegles(const Regles& regles);
    void ChangerDate(const QDate& date);
    // What the result field shows.
    QString Resultat() const;

  private:
    void Calculer();

    Regles regles_;
    jours_ouvrables::Regles publiques_;  // the library's for regles_
    MotifDate motif_;
    SelecteurDate* date_ = nullptr;
    QSpinBox* jours_ = nullptr;
    QLabel* explication_ = nullptr;
    QLineEdit* resultat_ = nullptr;
};

}  // namespace ouvrables
