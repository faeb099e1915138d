/*
 * Gives the day grid of a QCalendarWidget an accessible table whose cells are read out as French
 * dates. The factory answers Qt's request for the grid's view with a table, which creates its
 * cells on demand and keeps their ids. A cell stores only the view and its position, and works out
 * its name, role, state and place from the calendar at each query, so it follows the page shown.
 * Cells reach their table back through Qt's lookup on the view, and both sides count rows and
 * columns as the view's model does.
 */
#include "ui/AccessibiliteCalendrier.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPointer>
#include <QTableView>

namespace ouvrables {

namespace {

// The grid as QCalendarWidget lays it out: a row of day names above six
// weeks, a column of week numbers before them when shown.
struct Grille {
    const QTableView* vue;
    const QCalendarWidget* calendrier;

    // The value -1 stands for a hidden header: no real row equals it, and adding 1 gives the first
    // week's row in both cases.
    int LigneEnTete() const {
        return calendrier->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? -1 : 0;
    }
    int ColonneSemaines() const {
        return calendrier->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? -1 : 0;
    }
    int PremiereColonneDeJours() const { return ColonneSemaines() + 1; }

    // Works for the day columns only. With weeks starting on Sunday (7) and week numbers shown,
    // column 2 has an offset of 1: (7 - 1 + 1) % 7 + 1 = 1, Monday.
    Qt::DayOfWeek JourDeColonne(int colonne) const {
        const int decalage = colonne - PremiereColonneDeJours();
        return static_cast<Qt::DayOfWeek>((calendrier->firstDayOfWeek() - 1 + decalage) % 7 + 1);
    }

    // A cell's date: its day of the month, in the page's month, the month
    // before (high days in the first weeks) or the month after (low days in
    // the last weeks).
    QDate DateDe(int ligne, int colonne) const {
        // Text that is no number converts to 0 and is refused just below, which gives an invalid
        // date.
        const int jour = vue->model()->index(ligne, colonne).data().toInt();
        if (jour < 1 || jour > 31) return {};
        const QDate page(calendrier->yearShown(), calendrier->monthShown(), 1);
        // Weeks count from 0. For May 2013 with weeks from Monday, 29 in week 0 becomes 29 April
        // and 3 in week 5 becomes 3 June. The thresholds cannot catch the page's own days: week 1
        // ends at 14 at most, and week 3 starts at 15 at least, even when the 1st opens week 1.
        const int semaine = ligne - (LigneEnTete() + 1);
        QDate mois = page;
        if (semaine <= 1 && jour > 20) mois = page.addMonths(-1);
        if (semaine >= 3 && jour < 15) mois = page.addMonths(1);
        return QDate(mois.year(), mois.month(), jour);
    }
};

class TableCalendrier;

// One position in the grid, not one date: the same object serves every page. It has no QObject of
// its own, so Qt knows it by the id that the table obtains for it.
class CelluleCalendrier : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    CelluleCalendrier(QTableView* vue, int ligne, int colonne)
        : vue_(vue), ligne_(ligne), colonne_(colonne) {}

    // False once the view is destroyed, or when no calendar is found above it. The methods that
    // read the calendar test this before using it.
    bool isValid() const override { return vue_ != nullptr && Calendrier() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return vue_ ? vue_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(vue_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Only the name has a text. The header row is tested before the week column, so the corner
    // where they meet reads "Semaine", while a week's own cell reads, for example, "Semaine 18".
    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return {};
        const QLocale francais(QLocale::French, QLocale::France);
        const Grille grille{vue_, Calendrier()};
        if (ligne_ == grille.LigneEnTete())
            return colonne_ == grille.ColonneSemaines()
                       ? QStringLiteral("Semaine")
                       : francais.dayName(grille.JourDeColonne(colonne_), QLocale::LongFormat);
        if (colonne_ == grille.ColonneSemaines())
            return QStringLiteral("Semaine %1")
                .arg(vue_->model()->index(ligne_, colonne_).data().toString());
        const QDate date = grille.DateDe(ligne_, colonne_);
        if (!date.isValid()) return {};
        QString nom = francais.toString(date, QStringLiteral("dddd d MMMM yyyy"));
        // The tooltip comes from the date's text format, where the calendar's holidays carry their
        // names; an ordinary day has none and ends with its year.
        const QString ferie =
            vue_->model()->index(ligne_, colonne_).data(Qt::ToolTipRole).toString();
        if (!ferie.isEmpty()) nom += QStringLiteral(", ") + ferie;
        return nom;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        // visualRect answers in viewport coordinates, whereas accessibility wants screen ones,
        // hence the mapping through the viewport and not the view.
        const QRect ici = vue_->visualRect(vue_->model()->index(ligne_, colonne_));
        return QRect(vue_->viewport()->mapToGlobal(ici.topLeft()), ici.size());
    }
    QAccessible::Role role() const override {
        const Grille grille{vue_, Calendrier()};
        // isValid() must come first: without a calendar, the grid's methods would follow a null
        // pointer.
        if (isValid() && ligne_ == grille.LigneEnTete()) return QAccessible::ColumnHeader;
        if (isValid() && colonne_ == grille.ColonneSemaines()) return QAccessible::RowHeader;
        return QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State etat;
        if (!isValid()) return etat;
        // Headers are neither selectable nor focusable; only the days are.
        etat.selectable = role() == QAccessible::Cell;
        etat.focusable = etat.selectable;
        etat.selected = isSelected();
        // Keyboard focus stays on the view, so the selected cell reports it on the view's behalf.
        etat.focused = etat.selected && vue_->hasFocus();
        return etat;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast moves the pointer to the second base class; returning plain `this` as void*
        // would hand Qt the wrong address.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return isValid() && vue_->selectionModel() != nullptr &&
               vue_->selectionModel()->isSelected(vue_->model()->index(ligne_, colonne_));
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return colonne_; }
    int rowIndex() const override { return ligne_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    const QCalendarWidget* Calendrier() const {
        // Climbs through all the ancestors, since the view need not be a direct child of the
        // calendar.
        for (QWidget* w = vue_ ? vue_->parentWidget() : nullptr; w != nullptr;
             w = w->parentWidget())
            if (auto* c = qobject_cast<QCalendarWidget*>(w)) return c;
        return nullptr;
    }

    // Becomes null by itself when the view is destroyed, as a client may still hold the cell by
    // then.
    QPointer<QTableView> vue_;
    int ligne_;
    int colonne_;
};

// The grid as a table whose children are the cells, numbered row by row as
// the view numbers them in its focus events.
class TableCalendrier : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit TableCalendrier(QTableView* vue) : QAccessibleWidget(vue, QAccessible::Table) {}
    // The cells have no QObject whose destruction would release them, so the table that registered
    // them removes them by id.
    ~TableCalendrier() override {
        for (const QAccessible::Id id : std::as_const(cellules_))
            QAccessible::deleteAccessibleInterface(id);
    }
    TableCalendrier(const TableCalendrier&) = delete;
    TableCalendrier& operator=(const TableCalendrier&) = delete;

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Header row and week column are included: seven rows of eight columns make 56 children.
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        // This also covers a model without columns: childCount() is then 0, every index is refused
        // and the division below is not reached.
        if (index < 0 || index >= childCount()) return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    // Searches the cells already created; the key found is the child's index itself, the one
    // child() takes.
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        if (enfant == nullptr) return -1;
        for (auto it = cellules_.cbegin(); it != cellules_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == enfant) return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Screen coordinates come in, and indexAt expects those of the viewport.
        const QModelIndex ici = Vue()->indexAt(Vue()->viewport()->mapFromGlobal(QPoint(x, y)));
        return ici.isValid() ? cellAt(ici.row(), ici.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex ici = Vue()->currentIndex();
        return ici.isValid() ? cellAt(ici.row(), ici.column()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int ligne, int colonne) const override {
        if (ligne < 0 || colonne < 0 || ligne >= rowCount() || colonne >= columnCount())
            return nullptr;
        // Row-by-row number, the inverse of child(): with 8 columns, row 2, column 3 is 19, and 19
        // / 8 and 19 % 8 give 2 and 3 back.
        const int index = ligne * columnCount() + colonne;
        auto it = cellules_.constFind(index);
        // Created on first request, then reused, so that a position keeps one interface and one id
        // as long as the table lives.
        if (it == cellules_.cend()) {
            auto* cellule = new CelluleCalendrier(const_cast<QTableView*>(Vue()), ligne, colonne);
            it = cellules_.insert(index, QAccessible::registerAccessibleInterface(cellule));
        }
        return QAccessible::accessibleInterface(it.value());
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> choisies;
        if (Vue()->selectionModel() == nullptr) return choisies;
        for (const QModelIndex& i : Vue()->selectionModel()->selectedIndexes())
            choisies << cellAt(i.row(), i.column());
        return choisies;
    }
    // Row 0 holds day names only when the header is shown; the role test keeps a day's date from
    // being taken for a column's description.
    QString columnDescription(int colonne) const override {
        QAccessibleInterface* entete = cellAt(0, colonne);
        return entete != nullptr && entete->role() == QAccessible::ColumnHeader
                   ? entete->text(QAccessible::Name)
                   : QString();
    }
    QString rowDescription(int) const override { return {}; }
    // Selection goes by cell, so whole rows and columns are reported as never selected, and
    // requests to select them are refused.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Vue()->model()->columnCount(); }
    int rowCount() const override { return Vue()->model()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    // The cast holds because the constructor accepts nothing but a QTableView.
    const QTableView* Vue() const { return static_cast<const QTableView*>(widget()); }

    // Cell number to registered id; mutable because const queries such as cellAt() fill it.
    mutable QHash<int, QAccessible::Id> cellules_;
};

// Asks the table for the cell at row 0, so that the header returned is the table's own registered
// one. A header cell gets an empty list, not itself, and so does a day when the header row is
// hidden.
QList<QAccessibleInterface*> CelluleCalendrier::columnHeaderCells() const {
    QAccessibleInterface* table = parent();
    if (table == nullptr || table->tableInterface() == nullptr) return {};
    QAccessibleInterface* entete = table->tableInterface()->cellAt(0, colonne_);
    if (entete == nullptr || entete == this || entete->role() != QAccessible::ColumnHeader)
        return {};
    return {entete};
}

// Null leaves the object to the other factories and to Qt's own interfaces. The object name is the
// one QCalendarWidget gives its inner view, so other tables are unaffected.
QAccessibleInterface* Fabrique(const QString&, QObject* objet) {
    auto* vue = qobject_cast<QTableView*>(objet);
    if (vue == nullptr || vue->objectName() != QLatin1String("qt_calendar_calendarview"))
        return nullptr;
    return new TableCalendrier(vue);
}

}  // namespace

void InstallerAccessibiliteCalendrier() {
    QAccessible::removeFactory(Fabrique);  // installed once, however often called
    QAccessible::installFactory(Fabrique);
}

}  // namespace ouvrables
