// The report area: a plain-text view whose scroll steps move by real lines.
#pragma once

#include <QPlainTextEdit>

namespace ouvrables {

// A long report holds one text block per year. Qt's plain-text view counts a
// block that it has not laid out yet as one line, and turns its scroll bar's
// value into a line number through that count: a step of three lines up into
// blocks not yet laid out would then cross three years. Here every step of the
// wheel or of the scroll bar's arrows first lays out the blocks it crosses, so
// that it moves the view by the lines it promises. The scroll bar's page steps
// and the arrow keys already measure what they cross; PageUp and PageDown move
// the view as a page step does, by the lines wholly shown, and the cursor by
// as many lines, from the cursor when it is in view and otherwise from the
// first line shown. A drag of the slider stays approximate, as it may.
class ZoneRapport : public QPlainTextEdit {
  public:
    explicit ZoneRapport(QWidget* parent = nullptr);

    // Actions added after Qt's own in the context menu.
    void AjouterAuMenu(QList<QAction*> actions) { actionsDuMenu_ = std::move(actions); }

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void contextMenuEvent(QContextMenuEvent* evenement) override;

  private:
    // Called when a scroll bar action has moved the slider and before the
    // view follows it.
    void AjusterPas(int action);

    QList<QAction*> actionsDuMenu_;
};

}  // namespace ouvrables
