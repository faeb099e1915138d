#include "ui/ZoneRapport.h"

#include <QAbstractSlider>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace ouvrables {

namespace {

// A step past this many pages is a jump (a click in the groove, say), which
// may stay as approximate as a drag: laying out every block it crosses could
// take a noticeable time.
constexpr int kPagesAuPlus = 10;

// The number of lines of a block, laid out if it was not yet.
int LignesDuBloc(QPlainTextDocumentLayout& mise, const QTextBlock& bloc) {
    mise.ensureBlockLayout(bloc);
    return bloc.isVisible() ? std::max(1, bloc.layout()->lineCount()) : 0;
}

}  // namespace

ZoneRapport::ZoneRapport(QWidget* parent) : QPlainTextEdit(parent) {
    // Connected after the view's own handler, which moves page steps itself.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, &ZoneRapport::AjusterPas);
}

void ZoneRapport::keyPressEvent(QKeyEvent* evenement) {
    const bool selection = evenement->matches(QKeySequence::SelectNextPage) ||
                           evenement->matches(QKeySequence::SelectPreviousPage);
    const bool suivante = evenement->matches(QKeySequence::MoveToNextPage) ||
                          evenement->matches(QKeySequence::SelectNextPage);
    if (!suivante && !selection && !evenement->matches(QKeySequence::MoveToPreviousPage)) {
        QPlainTextEdit::keyPressEvent(evenement);
        return;
    }
    evenement->accept();
    // Qt's own keeps the cursor's height on the screen in pixels, which can
    // take the view one line further than a page and hide a line that was
    // only partly shown. A cursor out of view (after the slider was dragged
    // far from it) first comes to the first line wholly shown, so that the
    // page moves from what the user sees.
    if (!viewport()->rect().intersects(cursorRect())) {
        QTextCursor haut = cursorForPosition(QPoint(0, 0));
        if (cursorRect(haut).top() < 0)
            haut = cursorForPosition(QPoint(0, cursorRect(haut).bottom() + 1));
        if (selection) {
            QTextCursor etendu = textCursor();
            etendu.setPosition(haut.position(), QTextCursor::KeepAnchor);
            haut = etendu;
        }
        setTextCursor(haut);
    }
    ensureCursorVisible();
    QScrollBar* barre = verticalScrollBar();
    const QTextBlock bloc = firstVisibleBlock();
    const int ligne = barre->value() - bloc.firstLineNumber();
    barre->triggerAction(suivante ? QAbstractSlider::SliderPageStepAdd
                                  : QAbstractSlider::SliderPageStepSub);
    // Numbered after the step: the blocks it laid out above may renumber it.
    const int deplacees = std::abs(barre->value() - (bloc.firstLineNumber() + ligne));
    QTextCursor curseur = textCursor();
    const auto mode = selection ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (deplacees > 0) {
        curseur.movePosition(suivante ? QTextCursor::Down : QTextCursor::Up, mode, deplacees);
    } else {  // at either end, as Qt does: to the first or the last line
        curseur.movePosition(suivante ? QTextCursor::End : QTextCursor::Start, mode);
    }
    setTextCursor(curseur);
}

void ZoneRapport::contextMenuEvent(QContextMenuEvent* evenement) {
    QMenu* menu = createStandardContextMenu(evenement->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!actionsDuMenu_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(actionsDuMenu_);
    }
    menu->popup(evenement->globalPos());
}

void ZoneRapport::AjusterPas(int action) {
    QScrollBar* barre = verticalScrollBar();
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
        case QAbstractSlider::SliderSingleStepSub:
            break;
        case QAbstractSlider::SliderMove:  // the wheel, or a drag
            if (barre->isSliderDown()) return;
            break;
        default:
            return;
    }
    auto* mise = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    int reste = barre->sliderPosition() - barre->value();
    if (mise == nullptr || reste == 0 || std::abs(reste) > kPagesAuPlus * barre->pageStep()) return;

    // The top line, as a block and a line in it.
    QTextBlock bloc = firstVisibleBlock();
    if (!bloc.isValid()) return;
    int ligne =
        std::clamp(barre->value() - bloc.firstLineNumber(), 0, LignesDuBloc(*mise, bloc) - 1);

    // Walks the step line by line, block by block, laying out each block it
    // enters. Laying out a block above the top renumbers the lines below it,
    // and the view follows; the target is numbered once the walk is over.
    if (reste < 0) {
        reste = -reste;
        while (reste > ligne) {
            QTextBlock precedent = bloc.previous();
            while (precedent.isValid() && !precedent.isVisible()) precedent = precedent.previous();
            if (!precedent.isValid()) {
                reste = ligne;
                break;
            }
            reste -= ligne + 1;
            bloc = precedent;
            ligne = LignesDuBloc(*mise, bloc) - 1;
        }
        ligne -= reste;
    } else {
        while (ligne + reste >= LignesDuBloc(*mise, bloc)) {
            QTextBlock suivant = bloc.next();
            while (suivant.isValid() && !suivant.isVisible()) suivant = suivant.next();
            if (!suivant.isValid()) {
                reste = LignesDuBloc(*mise, bloc) - 1 - ligne;
                break;
            }
            reste -= LignesDuBloc(*mise, bloc) - ligne;
            bloc = suivant;
            ligne = 0;
        }
        ligne += reste;
    }
    barre->setSliderPosition(bloc.firstLineNumber() + ligne);
}

}  // namespace ouvrables
