// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLineSeries.h"

#include <QSignalBlocker>

#include <algorithm>

TLineSeries::TLineSeries(const QString& Name, const QColor& SeriesColor, QObject* Parent)
    : QLineSeries(Parent) {
    setName(Name);
    QPen Pen(SeriesColor);
    Pen.setWidth(1);
    setPen(Pen);
    setPointsVisible(false);
    setPointLabelsVisible(false);
}

void TLineSeries::AddXY(double X, double Y) {
    int Index = count();
    {
        const QSignalBlocker Quiet(this);
        if (Index == 0 || at(Index - 1).x() <= X) {
            append(X, Y);
        } else {
            // After all points with an x not above X, as an ascending order keeps them.
            const QList<QPointF> Points = points();
            const auto Place =
                std::upper_bound(Points.begin(), Points.end(), X,
                                 [](double Key, const QPointF& P) { return Key < P.x(); });
            Index = static_cast<int>(Place - Points.begin());
            insert(Index, QPointF(X, Y));
        }
    }
    emit PointAdded(Index);
}

void TLineSeries::Clear() {
    {
        const QSignalBlocker Quiet(this);
        clear();
    }
    emit Cleared();
}
