// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSpinEdit.h"

#include <QAccessibleValueChangeEvent>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace {

// A spin box whose value interface reads the field's own value and limits
// (Qt's own reads properties the field does not have).
class TSpinEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TSpinEditAccessible(TSpinEdit* Field)
        : QAccessibleWidget(Field, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(Type);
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

private:
    TSpinEdit* Field() const { return static_cast<TSpinEdit*>(widget()); }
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
