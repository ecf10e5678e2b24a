#pragma once

// Drives the window as a person does and reads back what a person sees.

#include "Unit1.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

namespace FormDriver {

// A fresh window, shown, as at program start: the value arrays zeroed as well.
inline std::unique_ptr<TForm1> OpenForm() {
    InputValues = TValueArray{};
    SortedValues = TValueArray{};
    auto Form = std::make_unique<TForm1>();
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form.get())) {
        return nullptr;
    }
    return Form;
}

inline void Click(QWidget* Widget) {
    QTest::mouseClick(Widget, Qt::LeftButton, Qt::NoModifier, Widget->rect().center());
}

// Clicks into the count field, selects what is there and types Text over it.
inline void TypeCount(TForm1& Form, const QString& Text) {
    QTest::mouseClick(Form.seElCount, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::keyClick(Form.seElCount, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Form.seElCount, Qt::Key_Backspace);
    for (const QChar Char : Text) {
        if (Char.unicode() >= 0x20 && Char.unicode() < 0x7f) {
            QTest::keyClick(Form.seElCount, Char.toLatin1());
        } else { // a key of another keyboard layout: no Qt key code, just its text
            QTest::sendKeyEvent(QTest::Click, Form.seElCount, Qt::Key_unknown, QString(Char),
                                Qt::NoModifier);
        }
    }
}

inline QStringList Lines(const TListBox* List) {
    QStringList Result;
    for (int Row = 0; Row < List->Count(); ++Row) {
        Result.append(List->Line(Row));
    }
    return Result;
}

inline std::vector<int> Numbers(const TListBox* List) {
    std::vector<int> Result;
    for (const QString& Line : Lines(List)) {
        Result.push_back(Line.toInt());
    }
    return Result;
}

inline std::vector<QPointF> Points(const QXYSeries* Series) {
    const QList<QPointF> All = Series->points();
    return {All.begin(), All.end()};
}

} // namespace FormDriver
