#include "ui/SelecteurDate.h"

#include <QLocale>

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QWheelEvent>

#include "ui/CalendrierDeroulant.h"

namespace ouvrables {

namespace {

bool EstSeparateur(const QString& texte) {
    return texte == QLatin1String("/") || texte == QLatin1String(".") ||
           texte == QLatin1String("-") || texte == QLatin1String(" ");
}

}  // namespace

SelecteurDate::SelecteurDate(const QString& motif, QWidget* parent) : QDateEdit(parent) {
    setLocale(QLocale(QLocale::French, QLocale::France));
    setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    setDisplayFormat(motif);
    setCalendarPopup(true);  // the calendar itself is made when first opened
    // The wheel does not take the focus, so that it scrolls past the picker.
    setFocusPolicy(Qt::StrongFocus);
}

QCalendarWidget* SelecteurDate::Calendrier() {
    if (calendrier_ == nullptr) {
        calendrier_ = calendarWidget();  // Qt makes it now, with its drop-down
        PreparerCalendrier(*calendrier_);
        Marquer();
        connect(calendrier_, &QCalendarWidget::currentPageChanged, this,
                [this](int, int) { Marquer(); });
        calendrier_->window()->installEventFilter(this);
    }
    return calendrier_;
}

void SelecteurDate::ChangerRegles(const Regles& regles) {
    if (regles != regles_) {
        regles_ = regles;
        publiques_.reset();
    }
    if (calendrier_ != nullptr) Marquer();
}

void SelecteurDate::Marquer() {
    if (!publiques_) publiques_ = ReglesPubliques(regles_);
    MarquerJoursOuvrables(*calendrier_, regles_, *publiques_);
}

QRect SelecteurDate::Fleche() const {
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
}

void SelecteurDate::OuvrirCalendrier() {
    if (!calendarPopup() || isReadOnly()) return;
    Calendrier();
    // Qt opens the calendar only from a press on the arrow, which it finds as
    // a combo box's: the press is made there.
    const QPoint fleche = Fleche().center();
    QMouseEvent appui(QEvent::MouseButtonPress, fleche, mapToGlobal(fleche), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&appui);
}

void SelecteurDate::mousePressEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton && Fleche().contains(evenement->position().toPoint()))
        Calendrier();
    QDateEdit::mousePressEvent(evenement);
}

void SelecteurDate::wheelEvent(QWheelEvent* evenement) {
    if (!hasFocus()) {
        evenement->ignore();  // the window's, which scrolls nothing here
        return;
    }
    QDateEdit::wheelEvent(evenement);
}

void SelecteurDate::keyPressEvent(QKeyEvent* evenement) {
    const auto modificateurs = evenement->modifiers() & ~Qt::KeypadModifier;
    if ((evenement->key() == Qt::Key_F4 && modificateurs == Qt::NoModifier) ||
        (evenement->key() == Qt::Key_Down && modificateurs == Qt::AltModifier)) {
        evenement->accept();
        champRempli_ = false;
        OuvrirCalendrier();
        return;
    }
    if ((modificateurs & ~Qt::ShiftModifier) == Qt::NoModifier &&
        EstSeparateur(evenement->text())) {
        // QDateTimeEdit would move the focus out of the picker on a separator
        // that is not the pattern's next one.
        evenement->accept();
        if (!champRempli_ && currentSectionIndex() + 1 < sectionCount()) {
            setCurrentSectionIndex(currentSectionIndex() + 1);
            setSelectedSection(currentSection());
        }
        champRempli_ = false;
        return;
    }
    const bool chiffre = evenement->text().size() == 1 && evenement->text()[0].isDigit();
    if (chiffre && lineEdit()->selectedText() == lineEdit()->text()) {
        // Typed over the whole text (Ctrl+A), a date starts in its first
        // field, as it reads; QDateTimeEdit would start in the cursor's, the
        // last, and keep the day.
        setCurrentSectionIndex(0);
        setSelectedSection(currentSection());
    }
    const int champ = currentSectionIndex();
    QDateEdit::keyPressEvent(evenement);
    champRempli_ = chiffre && currentSectionIndex() != champ;
}

QDate SelecteurDate::LireChamps(const QString& texte) const {
    static const QRegularExpression champs(
        QStringLiteral("^\\s*(\\d{1,4})\\s*[/.\\- ]\\s*(\\d{1,4})\\s*[/.\\- ]\\s*(\\d{1,4})\\s*$"));
    const QRegularExpressionMatch lu = champs.match(texte);
    if (!lu.hasMatch() || sectionCount() != 3) return {};
    int jour = 0, mois = 0, annee = 0;
    for (int i = 0; i < 3; ++i) {
        const int valeur = lu.captured(i + 1).toInt();
        switch (sectionAt(i)) {
            case DaySection:
                jour = valeur;
                break;
            case MonthSection:
                mois = valeur;
                break;
            case YearSection:
                if (lu.capturedLength(i + 1) != 4) return {};  // the year is always whole
                annee = valeur;
                break;
            default:
                return {};
        }
    }
    const QDate date(annee, mois, jour);
    return date.isValid() && date >= minimumDate() && date <= maximumDate() ? date : QDate();
}

QValidator::State SelecteurDate::validate(QString& texte, int& position) const {
    const QValidator::State etat = QDateEdit::validate(texte, position);
    // What Qt refuses outright: a date pasted with other separators. (Qt
    // itself completes a field of one digit, typed or pasted, once the
    // picker loses the focus.)
    if (etat != QValidator::Invalid) return etat;
    if (const QDate date = LireChamps(texte); date.isValid()) {
        texte = locale().toString(date, displayFormat());
        position = static_cast<int>(texte.size());
        return QValidator::Acceptable;
    }
    return etat;
}

bool SelecteurDate::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Show) {
        dateALOuverture_ = date();
    } else if (evenement->type() == QEvent::Hide) {
        // After Qt's own handling of the close, which puts the caret before
        // the text: the day is selected, ready to be typed over.
        QTimer::singleShot(0, this, [this] {
            setFocus(Qt::PopupFocusReason);
            setSelectedSection(DaySection);
            champRempli_ = false;
        });
    } else if (evenement->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(evenement)->matches(QKeySequence::Cancel)) {
        setDate(dateALOuverture_);  // then the drop-down closes, as usual
    }
    return QDateEdit::eventFilter(objet, evenement);
}

}  // namespace ouvrables
