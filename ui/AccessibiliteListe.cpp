/*
 * Replaces Qt's accessible interface for non-editable combo boxes that have an accessible name:
 * the name stays the name, and the current choice becomes the value. A factory picks the boxes
 * concerned, and whatever the interface does not handle goes to QAccessibleWidget.
 */
#include "ui/AccessibiliteListe.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace ouvrables {

namespace {

class ListeNommee : public QAccessibleWidget {
  public:
    explicit ListeNommee(QComboBox* liste) : QAccessibleWidget(liste, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Liste()->currentText();
        return QAccessibleWidget::text(t);  // Name: the accessible name
    }
    // The list that drops down, as Qt's own combo box gives it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Liste()->view()) : nullptr;
    }
    // Compares the underlying objects, so any interface to the drop-down view is recognised as
    // child 0.
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        return enfant != nullptr && enfant->object() == Liste()->view() ? 0 : -1;
    }
    // An action announced here must also be handled in doAction(), as the base class does not open
    // the list.
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction())
            Liste()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

  private:
    QComboBox* Liste() const { return static_cast<QComboBox*>(widget()); }
};

// Qt keeps the interface it obtains, so the accessible name has to be set before the box is first
// queried.
QAccessibleInterface* Fabrique(const QString&, QObject* objet) {
    auto* liste = qobject_cast<QComboBox*>(objet);
    if (liste == nullptr || liste->isEditable() || liste->accessibleName().isEmpty())
        return nullptr;
    return new ListeNommee(liste);
}

}  // namespace

void InstallerAccessibiliteListe() {
    QAccessible::removeFactory(Fabrique);  // installed once, however often called
    QAccessible::installFactory(Fabrique);
}

}  // namespace ouvrables
