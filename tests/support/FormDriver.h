// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives the window as a person does and reads back what a person sees.

#include "AxisScale.h"
#include "ChartAnnouncer.h"
#include "ChartDriver.h"
#include "CurveView.h"
#include "GrowthModel.h"
#include "SaveDialog.h"
#include "SoundWorkarounds.h"
#include "SweepState.h"
#include "TAnnouncer.h"
#include "TChart.h"
#include "TChartAccessible.h"
#include "TChartActions.h"
#include "TChartPlayer.h"
#include "TChartReadout.h"
#include "TChartSound.h"
#include "Unit1.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace FormDriver {

using namespace ChartDriver;

// A fresh window, shown, as at program start: the value arrays zeroed as well,
// and Qt's media back end prepared as main() prepares it.
template <typename TWindow = TForm1> std::unique_ptr<TWindow> OpenForm() {
    PrepareSoundBackEnd();
    InputValues = TValueArray{};
    SortedValues = TValueArray{};
    auto Form = std::make_unique<TWindow>();
    Form->show();
    Form->activateWindow();
    if (!QTest::qWaitForWindowActive(Form.get())) {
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

// Sweeps to Count with Button3, and waits for the chart to show it all.
inline bool SweepTo(TForm1& Form, const QString& Count) {
    TypeCount(Form, Count);
    Click(Form.Button3);
    return ChartDriver::FittedTo(Form.Chart1, Count.toDouble());
}

// Clicks into the count field and Tabs on to Chart1, the way a person reaches
// the chart by keyboard; says whether the chart then has the focus.
inline bool TabToChart(TForm1& Form) {
    QTest::mouseClick(Form.seElCount, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::keyClick(Form.seElCount, Qt::Key_Tab);
    return QApplication::focusWidget() == Form.Chart1;
}

// The lines the list's view shows, as its model gives them to it.
inline QStringList ShownLines(const TListBox* List) {
    const QAbstractItemModel* Model = List->model();
    QStringList Result;
    for (int Row = 0; Row < Model->rowCount(); ++Row) {
        Result.append(Model->index(Row, 0).data().toString());
    }
    return Result;
}

inline std::vector<int> Numbers(const TListBox* List) {
    std::vector<int> Result;
    for (const QString& Line : ShownLines(List)) {
        Result.push_back(Line.toInt());
    }
    return Result;
}

// The columns, in logical pixels, from the first to just past the last one of
// Shot's pixels that are as dark as text; none when no pixel is.
inline std::optional<std::pair<double, double>> DarkColumns(const QImage& Shot) {
    int Left = Shot.width();
    int Right = -1;
    for (int Y = 0; Y < Shot.height(); ++Y) {
        for (int X = 0; X < Shot.width(); ++X) {
            if (qGray(Shot.pixel(X, Y)) < 100) {
                Left = std::min(Left, X);
                Right = std::max(Right, X);
            }
        }
    }
    if (Right < 0) {
        return std::nullopt;
    }
    const qreal Ratio = Shot.devicePixelRatio();
    return std::pair{Left / Ratio, (Right + 1) / Ratio};
}

inline std::vector<QPointF> Points(const TLineSeries* Series) {
    const QList<QPointF>& All = Series->Points();
    return {All.begin(), All.end()};
}

} // namespace FormDriver

namespace FormDriver {

// The screen of the offscreen platform named Name (see tests/CMakeLists.txt),
// if there is one.
inline QScreen* ScreenNamed(const QString& Name) {
    for (QScreen* Screen : QGuiApplication::screens()) {
        if (Screen->name() == Name) {
            return Screen;
        }
    }
    return nullptr;
}

// Moves the window onto the named screen, as a window manager does when the
// user drags it there, and waits until it has followed.
inline bool MoveToScreen(TForm1& Form, const QString& Name) {
    QScreen* Screen = ScreenNamed(Name);
    if (Screen == nullptr) {
        return false;
    }
    Form.windowHandle()->setScreen(Screen);
    Form.move(Screen->availableGeometry().topLeft());
    return QTest::qWaitFor([&Form, Screen] { return Form.screen() == Screen; });
}

// Chooses Entry from Chart1's menu, then comes back to the chart as a person
// would (the chart's keys are shortcuts, which need the window active: the
// offscreen platform may leave none active once a menu closes, where a person
// would click the window); whether the chart has the focus again.
inline bool ChooseChartEntry(TForm1& Form, const QString& Entry) {
    ChooseFromContextMenu(Form.Chart1->viewport(), Form.Chart1->viewport()->rect().center(), Entry);
    Form.activateWindow();
    if (!QTest::qWaitForWindowActive(&Form)) {
        return false;
    }
    Form.Chart1->setFocus();
    return QTest::qWaitFor([&Form] { return QApplication::focusWidget() == Form.Chart1; });
}

} // namespace FormDriver
