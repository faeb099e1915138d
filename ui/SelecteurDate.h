// A date picker with a drop-down calendar.
//
// Typing: the digits fill the day, the month and the year in the order of the
// pattern; "/", ".", "-" and the space move to the next field of the same
// picker, whatever separator the pattern writes, unless a field just filled
// up and moved on by itself; a date typed or pasted whole with any of these
// separators is read field by field, so that 1/5/2024 and 01.05.2024 both
// give the same date. Tab moves to the next control, as in the window's tab
// order. The wheel changes the date only when the picker has the focus.
//
// The calendar: F4 and Alt+Down open it, as they open a combo box's list; in
// it the arrows move, Return picks, and Escape closes it without changing the
// date; either way the day field is selected afterwards, ready to type. It is
// built when first opened and painted by the rules (CalendrierDeroulant.h).
#pragma once

#include <QDate>
#include <QDateEdit>

#include <optional>

#include "core/Regles.h"
#include "programmes/ReglesPubliques.h"

namespace ouvrables {

class SelecteurDate : public QDateEdit {
    Q_OBJECT

  public:
    // Dates shown in `motif` (the user's short date pattern), over the widest
    // range a Qt date picker offers, with the digits the report writes (a
    // French locale, where the user's could write others, such as Eastern
    // Arabic digits under ar_EG).
    SelecteurDate(const QString& motif, QWidget* parent);

    // Opens the drop-down calendar, as a click on the arrow does.
    void OuvrirCalendrier();

    // The drop-down calendar, made and painted now if it was not yet.
    QCalendarWidget* Calendrier();

    // The calendar marks what these rules make non-working.
    void ChangerRegles(const Regles& regles);

  protected:
    // Skips QDateTimeEdit's own, which moves between the fields.
    bool focusNextPrevChild(bool suivant) override {
        return QWidget::focusNextPrevChild(suivant);  // NOLINT(bugprone-parent-virtual-call)
    }
    void keyPressEvent(QKeyEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void wheelEvent(QWheelEvent* evenement) override;
    QValidator::State validate(QString& texte, int& position) const override;
    // Watches the drop-down: Qt follows each move in it with the picker's
    // date, and Escape would keep the last one.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    QRect Fleche() const;
    // The date in `texte` read as three numbers, in the pattern's order of
    // day, month and year, between any of the separators.
    QDate LireChamps(const QString& texte) const;
    void Marquer();

    Regles regles_;
    // The library's, made when the calendar first needs them.
    std::optional<jours_ouvrables::Regles> publiques_;
    QCalendarWidget* calendrier_ = nullptr;  // once made
    QDate dateALOuverture_;
    bool champRempli_ = false;  // the last digit filled a field, which moved on
};

}  // namespace ouvrables
