// A date picker with a drop-down calendar. Its Tab key moves to the next
// control, as in the window's tab order, rather than to the next field of the
// date; the arrow keys still move between the day, the month and the year. F4
// and Alt+Down open the calendar, as they open a combo box's list; in it the
// arrows move, Return picks, and Escape closes it without changing the date.
// The calendar is painted by the counting rule (CalendrierDeroulant.h).
#pragma once

#include <QDate>
#include <QDateEdit>

namespace ouvrables {

class SelecteurDate : public QDateEdit {
  public:
    explicit SelecteurDate(QWidget* parent = nullptr);

    // Opens the drop-down calendar, as a click on the arrow does.
    void OuvrirCalendrier();

  protected:
    // Skips QDateTimeEdit's own, which moves between the fields.
    bool focusNextPrevChild(bool suivant) override {
        return QWidget::focusNextPrevChild(suivant);  // NOLINT(bugprone-parent-virtual-call)
    }
    void keyPressEvent(QKeyEvent* evenement) override;
    // Watches the drop-down: Qt follows each move in it with the picker's
    // date, and Escape would keep the last one.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    QDate dateALOuverture_;
};

}  // namespace ouvrables
