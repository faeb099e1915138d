// A date picker whose Tab key moves to the next control, as in the window's
// tab order, rather than to the next field of the date; the arrow keys still
// move between the day, the month and the year.
#pragma once

#include <QDateEdit>

namespace ouvrables {

class SelecteurDate : public QDateEdit {
  public:
    using QDateEdit::QDateEdit;

  protected:
    // Skips QDateTimeEdit's own, which moves between the fields.
    bool focusNextPrevChild(bool suivant) override {
        return QWidget::focusNextPrevChild(suivant);  // NOLINT(bugprone-parent-virtual-call)
    }
};

}  // namespace ouvrables
