#include "ui/SelecteurDate.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "ui/CalendrierDeroulant.h"

namespace ouvrables {

SelecteurDate::SelecteurDate(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    QCalendarWidget* calendrier = calendarWidget();  // made now, with its drop-down
    MarquerJoursOuvrables(*calendrier);
    calendrier->window()->installEventFilter(this);
}

void SelecteurDate::OuvrirCalendrier() {
    if (!calendarPopup() || isReadOnly()) return;
    // Qt opens the calendar only from a press on the arrow, which it finds as
    // a combo box's: the press is made there.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint fleche =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
            .center();
    QMouseEvent appui(QEvent::MouseButtonPress, fleche, mapToGlobal(fleche), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&appui);
}

void SelecteurDate::keyPressEvent(QKeyEvent* evenement) {
    const auto modificateurs = evenement->modifiers() & ~Qt::KeypadModifier;
    if ((evenement->key() == Qt::Key_F4 && modificateurs == Qt::NoModifier) ||
        (evenement->key() == Qt::Key_Down && modificateurs == Qt::AltModifier)) {
        evenement->accept();
        OuvrirCalendrier();
        return;
    }
    QDateEdit::keyPressEvent(evenement);
}

bool SelecteurDate::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Show) {
        dateALOuverture_ = date();
    } else if (evenement->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(evenement)->matches(QKeySequence::Cancel)) {
        setDate(dateALOuverture_);  // then the drop-down closes, as usual
    }
    return QDateEdit::eventFilter(objet, evenement);
}

}  // namespace ouvrables
