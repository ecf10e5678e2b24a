// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives a chart as a person does and reads back what a person sees, with or
// without the window about it.

#include "AxisScale.h"
#include "TChart.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace ChartDriver {

// Where the viewport of Chart shows the point Value of Series.
inline QPoint ViewportPos(const TChart* Chart, const QPointF& Value, const TLineSeries* Series) {
    const QPointF InChart = Chart->chart()->mapToPosition(Value, Series->View());
    return Chart->mapFromScene(Chart->chart()->mapToScene(InChart));
}

// The viewport's columns that Series' curve of n·log2 n crosses from n = From
// to To (a quarter of an n at a time), each with the row it crosses at: where
// the reference lies in the picture.
inline std::map<int, int> ReferenceColumns(const TChart* Chart, const TLineSeries* Series, int From,
                                           int To) {
    std::map<int, int> Columns; // x, y
    for (int Quarter = From * 4; Quarter <= To * 4; ++Quarter) {
        const double N = Quarter / 4.0;
        const QPoint P = ViewportPos(Chart, {N, N * std::log2(N)}, Series);
        Columns.emplace(P.x(), P.y());
    }
    return Columns;
}

// Whether Chart's x axis comes to fit Count, as the chart fits a sweep to
// Count at its next frame: it ends at the round bound at or above the count.
inline bool FittedTo(const TChart* Chart, double Count) {
    return QTest::qWaitFor(
        [Chart, Max = FitScale(Count).Max] { return Chart->AxisX()->max() == Max; });
}

// The shown range of both axes of Chart.
inline QRectF Shown(const TChart* Chart) {
    return {QPointF(Chart->AxisX()->min(), Chart->AxisY()->min()),
            QPointF(Chart->AxisX()->max(), Chart->AxisY()->max())};
}

// The box, in Chart's scene, of the text item a person reads as Text in
// Chart's picture (an axis' label, a legend's entry, the title), laid out as
// it is now (with any space about the text); none where no shown item
// reads so.
inline std::optional<QRectF> TextBox(const TChart* Chart, const QString& Text) {
    for (const QGraphicsItem* Item : Chart->scene()->items()) {
        const auto* Label = qgraphicsitem_cast<const QGraphicsTextItem*>(Item);
        if (Label != nullptr && Label->isVisible() && Label->toPlainText().trimmed() == Text) {
            return Label->sceneBoundingRect();
        }
    }
    return std::nullopt;
}

// The same box in Chart's viewport, where the view shows it.
inline std::optional<QRectF> ShownTextBox(const TChart* Chart, const QString& Text) {
    const auto Box = TextBox(Chart, Text);
    return Box ? std::optional(Chart->viewportTransform().mapRect(*Box)) : std::nullopt;
}

// In Shot, a picture of a growth chart, the gap in logical pixels between
// the legend's first name, whose text box is Name (in Shot's logical
// pixels), and the next entry's line, green: from the name's last dark
// pixel along its middle to the first green one; none where either lacks.
inline std::optional<double> LegendGap(const QImage& Shot, const QRectF& Name) {
    const qreal Ratio = Shot.devicePixelRatio();
    const int Y = qRound(Name.center().y() * Ratio);
    const int Reach = qRound(Name.height() * Ratio / 4);
    int LastInk = -1;
    for (int X = qRound(Name.left() * Ratio); X < Shot.width(); ++X) {
        for (int Dy = -Reach; Dy <= Reach; ++Dy) {
            const QColor Pixel = Shot.pixelColor(X, std::clamp(Y + Dy, 0, Shot.height() - 1));
            if (Pixel.hsvHue() >= 100 && Pixel.hsvHue() <= 180 && Pixel.hsvSaturation() > 150 &&
                Pixel.value() > 90) {
                return LastInk < 0 ? std::nullopt : std::optional((X - LastInk - 1) / Ratio);
            }
            if (Pixel.lightness() < 100) {
                LastInk = X;
            }
        }
    }
    return std::nullopt;
}

// What the marker's read-out of Chart shows; empty while none shows.
inline QString ShownReadout(const TChart* Chart) {
    const TReadoutTip* Tip = Chart->Readout();
    return Tip != nullptr && Tip->isVisible() ? Tip->text() : QString();
}

// Runs Open, which opens a menu (and returns once it has closed), notes which
// entries of the menu are enabled, shows the open menu to Seen where given,
// and chooses Entry (or closes the menu when Entry is empty).
inline std::map<QString, bool> ChooseFromMenu(const std::function<void()>& Open,
                                              const QString& Entry,
                                              const std::function<void(QMenu*)>& Seen = {}) {
    std::map<QString, bool> Enabled;
    QTimer Watch;
    QObject::connect(&Watch, &QTimer::timeout, &Watch, [&] {
        auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (Menu == nullptr) {
            return;
        }
        Watch.stop();
        QAction* Chosen = nullptr;
        for (QAction* Action : Menu->actions()) {
            if (Action->isSeparator()) {
                continue;
            }
            Enabled[Action->text()] = Action->isEnabled();
            if (Action->text() == Entry) {
                Chosen = Action;
            }
        }
        if (Seen) {
            Seen(Menu);
        }
        if (Chosen != nullptr && Chosen->isEnabled()) {
            Menu->setActiveAction(Chosen);
            QTest::keyClick(Menu, Qt::Key_Return);
        } else {
            QTest::keyClick(Menu, Qt::Key_Escape);
        }
    });
    Watch.start(10);
    Open();
    return Enabled;
}

// Right-clicks Target at Pos, as the platform delivers it to the widget under
// the mouse, and chooses Entry from the menu that opens (see ChooseFromMenu).
inline std::map<QString, bool> ChooseFromContextMenu(QWidget* Target, QPoint Pos,
                                                     const QString& Entry,
                                                     const std::function<void(QMenu*)>& Seen = {}) {
    return ChooseFromMenu(
        [&] {
            QContextMenuEvent Event(QContextMenuEvent::Mouse, Pos, Target->mapToGlobal(Pos));
            QApplication::sendEvent(Target, &Event);
        },
        Entry, Seen);
}

// Runs Answer on the next modal dialog of type T once it is open, as a person
// answering it would. The returned timer keeps watching while it lives.
template <typename T> std::unique_ptr<QTimer> AnswerDialog(std::function<void(T*)> Answer) {
    auto Watch = std::make_unique<QTimer>();
    QObject::connect(Watch.get(), &QTimer::timeout, Watch.get(),
                     [Answer = std::move(Answer), Timer = Watch.get()] {
                         if (auto* Dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
                             Timer->stop();
                             Answer(Dialog);
                         }
                     });
    Watch->start(10);
    return Watch;
}

// Answers the next file dialog with Path, as a person types it and presses
// Return. The returned timer keeps watching while it lives.
inline std::unique_ptr<QTimer> AnswerSaveDialog(const QString& Path) {
    return AnswerDialog<QFileDialog>([Path](QFileDialog* D) {
        auto* Name = D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(Name != nullptr);
        Name->setText(Path);
        QTest::keyClick(Name, Qt::Key_Return);
    });
}

} // namespace ChartDriver
