// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSpinEdit.h"

#include <QAccessibleValueChangeEvent>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace {

// A spin box whose value interface reads the field's own value and limits
// (Qt's own reads properties the field does not have), and whose text
// interface is the edit's: the field takes the focus for its edit, and its
// caret and text changes are told as the field's, so a reader reads the text
// there (a braille display shows it, with its caret). Only what QLineEdit
// offers is used; a character's place is measured with the edit's font, from
// where its text starts, as the field shows its text whole.
class TSpinEditAccessible : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TSpinEditAccessible(TSpinEdit* Field)
        : QAccessibleWidget(Field, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType Type) override {
        switch (Type) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(Type);
        }
    }
    QString text(QAccessible::Text Type) const override {
        return Type == QAccessible::Value ? QString::number(Field()->Value())
                                          : QAccessibleWidget::text(Type);
    }

    QVariant currentValue() const override { return Field()->Value(); }
    void setCurrentValue(const QVariant& Value) override {
        Field()->SetValue(static_cast<std::int32_t>(
            std::clamp<qlonglong>(Value.toLongLong(), Field()->MinValue, Field()->MaxValue)));
    }
    QVariant maximumValue() const override { return Field()->MaxValue; }
    QVariant minimumValue() const override { return Field()->MinValue; }
    QVariant minimumStepSize() const override { return Field()->Increment; }

    // The text interface, over the edit.
    void selection(int SelectionIndex, int* StartOffset, int* EndOffset) const override {
        *StartOffset = 0;
        *EndOffset = 0;
        if (SelectionIndex == 0 && Edit()->hasSelectedText()) {
            *StartOffset = Edit()->selectionStart();
            *EndOffset = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int StartOffset, int EndOffset) override {
        setSelection(0, StartOffset, EndOffset);
    }
    void removeSelection(int SelectionIndex) override {
        if (SelectionIndex == 0) {
            Edit()->deselect();
        }
    }
    void setSelection(int /*SelectionIndex*/, int StartOffset, int EndOffset) override {
        Edit()->setSelection(StartOffset, EndOffset - StartOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int Position) override { Edit()->setCursorPosition(Position); }
    QString text(int StartOffset, int EndOffset) const override {
        const QString All = Edit()->text();
        if (StartOffset < 0 || EndOffset < StartOffset || StartOffset > All.size()) {
            return {};
        }
        return All.mid(StartOffset, EndOffset - StartOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int Offset) const override {
        const QString All = Edit()->text();
        if (Offset < 0 || Offset >= All.size()) {
            return {};
        }
        const QFontMetrics Metrics(Edit()->font());
        const QRect Room = Edit()->contentsRect().marginsRemoved(Edit()->textMargins());
        // A line edit keeps 2 pixels clear on either side of its text.
        constexpr int Clear = 2;
        const int TextWidth = Metrics.horizontalAdvance(All);
        int Left = Room.left() + Clear;
        if ((Edit()->alignment() & Qt::AlignRight) != 0) {
            Left = Room.right() - Clear - TextWidth;
        } else if ((Edit()->alignment() & Qt::AlignHCenter) != 0) {
            Left = Room.left() + (Room.width() - TextWidth) / 2;
        }
        const QRect InEdit(Left + Metrics.horizontalAdvance(All.left(Offset)),
                           Room.top() + (Room.height() - Metrics.height()) / 2,
                           Metrics.horizontalAdvance(All.at(Offset)), Metrics.height());
        return {Edit()->mapToGlobal(InEdit.topLeft()), InEdit.size()};
    }
    int offsetAtPoint(const QPoint& Point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(Point));
    }
    // The field shows its text whole: there is nothing to scroll to.
    void scrollToSubstring(int /*StartIndex*/, int /*EndIndex*/) override {}
    // One run of plain text, with no attributes.
    QString attributes(int /*Offset*/, int* StartOffset, int* EndOffset) const override {
        *StartOffset = 0;
        *EndOffset = characterCount();
        return {};
    }

    // The editable text interface: as if typed, so the field takes it in.
    void deleteText(int StartOffset, int EndOffset) override {
        replaceText(StartOffset, EndOffset, {});
    }
    void insertText(int Offset, const QString& Text) override { replaceText(Offset, Offset, Text); }
    void replaceText(int StartOffset, int EndOffset, const QString& Text) override {
        QString All = Edit()->text();
        if (StartOffset < 0 || EndOffset < StartOffset || EndOffset > All.size()) {
            return;
        }
        All.replace(StartOffset, EndOffset - StartOffset, Text);
        Edit()->setText(All);
    }

private:
    TSpinEdit* Field() const { return static_cast<TSpinEdit*>(widget()); }
    QLineEdit* Edit() const { return Field()->Edit(); }
};

QAccessibleInterface* MakeSpinEditAccessible(const QString& ClassName, QObject* Object) {
    auto* Field = qobject_cast<TSpinEdit*>(Object);
    return ClassName == QLatin1String("TSpinEdit") && Field != nullptr
               ? new TSpinEditAccessible(Field)
               : nullptr;
}

} // namespace

void TSpinEdit::InstallAccessibility() {
    QAccessible::installFactory(&MakeSpinEditAccessible);
}

TSpinEdit::TSpinEdit(QWidget* Parent, TPacer* Pacer)
    : QAbstractSpinBox(Parent),
      TPacedView(Pacer), Keys{{{QKeySequence(Qt::Key_Up), QKeySequence(Qt::Key_Down)},
                               tr("In the count field, Up and Down step the count up and down."),
                               {},
                               nullptr}} {
    // Whatever the edit shows by the user's doing (typing, stepping, undo) is
    // the field's text from then on.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& Shown) {
        Text = Shown;
        QAccessibleValueChangeEvent Event(this, Value());
        QAccessible::updateAccessibility(&Event);
    });
}

std::optional<std::int32_t> TSpinEdit::ParseValue(const QString& Text) {
    bool Ok = false;
    const int Parsed = Text.trimmed().toInt(&Ok, 10);
    if (!Ok) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(Parsed);
}

int TSpinEdit::TextRoom() const {
    // The edit field beside the arrows, less the 2 pixels a line edit keeps
    // clear on either side of its text.
    QStyleOptionSpinBox Option;
    initStyleOption(&Option);
    const QRect Field =
        style()->subControlRect(QStyle::CC_SpinBox, &Option, QStyle::SC_SpinBoxEditField, this);
    return Field.width() - 2 * 2;
}

std::int32_t TSpinEdit::Value() const {
    return TypedValue().value_or(MinValue);
}

std::optional<std::int32_t> TSpinEdit::TypedValue() const {
    return ParseValue(Text);
}

std::int32_t TSpinEdit::Clamp(std::int64_t V) const {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(V, MinValue, MaxValue));
}

void TSpinEdit::SetValue(std::int32_t NewValue) {
    Text = QString::number(Clamp(NewValue));
    StateChanged();
}

void TSpinEdit::ShowState() {
    // Setting the same text again would move the cursor and end an undo step.
    if (lineEdit()->text() != Text) {
        lineEdit()->setText(Text);
    }
}

void TSpinEdit::stepBy(int Steps) {
    // 64-bit arithmetic: a value near the 32-bit limits must not wrap.
    lineEdit()->setText(
        QString::number(Clamp(std::int64_t{Value()} + std::int64_t{Steps} * Increment)));
    selectAll();
}

// Any text may be typed; reading the value decides what it means.
QValidator::State TSpinEdit::validate(QString& /*Input*/, int& /*Pos*/) const {
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

void TSpinEdit::focusOutEvent(QFocusEvent* Event) {
    if (const auto Parsed = ParseValue(Text);
        Parsed && (*Parsed < MinValue || *Parsed > MaxValue)) {
        lineEdit()->setText(QString::number(Clamp(*Parsed))); // the user's doing: shown at once
    }
    QAbstractSpinBox::focusOutEvent(Event);
}
