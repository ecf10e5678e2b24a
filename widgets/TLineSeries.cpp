// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLineSeries.h"

#include <QPen>

#include <algorithm>

TLineSeries::TLineSeries(const QString& Name, const QColor& SeriesColor, QObject* Parent)
    : QObject(Parent), Drawing(new QLineSeries(this)) {
    Drawing->setName(Name);
    QPen Pen(SeriesColor);
    Pen.setWidth(1);
    Drawing->setPen(Pen);
    Drawing->setPointsVisible(false);
    Drawing->setPointLabelsVisible(false);
}

void TLineSeries::AddXY(double X, double Y) {
    int Index = Count();
    if (Index == 0 || PointList.back().x() <= X) {
        PointList.append(QPointF(X, Y));
    } else {
        // After all points with an x not above X, as an ascending order keeps them.
        const auto Place =
            std::upper_bound(PointList.begin(), PointList.end(), X,
                             [](double Key, const QPointF& P) { return Key < P.x(); });
        Index = static_cast<int>(Place - PointList.begin());
        PointList.insert(Index, QPointF(X, Y));
    }
    DrawingBehind = true;
    emit PointAdded(Index);
}

void TLineSeries::Clear() {
    PointList.clear();
    DrawingBehind = true;
    emit Cleared();
}

void TLineSeries::ShowPoints() {
    if (!DrawingBehind) {
        return;
    }
    DrawingBehind = false;
    if (!Drawing.isNull()) {
        // One replace redraws the line once, however many points changed.
        Drawing->replace(PointList);
    }
    emit Shown();
}
