// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurveView.h"

#include "ChartLookup.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

TCurveView::TCurveView(const TGrowthModel* Growth, QObject* Owner)
    : QObject(Owner), Chart(Owner), Model(Growth) {
    for (int K = 0; K < static_cast<int>(Growth->Curves().size()); ++K) {
        Curves.emplace_back(Growth->Series(K));
    }
    TChartLookup<const TCurveView>::Enter(Owner, this);
}

TCurveView::~TCurveView() {
    TChartLookup<const TCurveView>::Leave(Chart, this);
}

const TCurveView* TCurveView::Of(const QObject* Owner) {
    return TChartLookup<const TCurveView>::Of(Owner);
}

TCurveView::TCurveView(TLineSeries* ReferenceCurve, TLineSeries* MovesCurve,
                       const TGrowthModel* Growth, QObject* Owner)
    : TCurveView(Growth, Owner) {
    Q_ASSERT(Growth->Curve(TGrowthColumn::Reference) == ReferenceCurve &&
             Growth->Curve(TGrowthColumn::Moves) == MovesCurve);
}

bool TCurveView::CurvesGone() const {
    return std::any_of(Curves.begin(), Curves.end(),
                       [](const QPointer<TLineSeries>& Curve) { return Curve.isNull(); });
}

void TCurveView::SetRatio(bool On) {
    if (On != RatioOn) {
        RatioOn = On;
        Draw();
    }
}

void TCurveView::SetLogN(bool On) {
    if (On != LogNOn) {
        LogNOn = On;
        Draw();
    }
}

double TCurveView::DrawnX(double N) const {
    return LogNOn ? std::log2(N) : N;
}

double TCurveView::NOfDrawnX(double X) const {
    return LogNOn ? std::exp2(X) : X;
}

void TCurveView::SetPlayWindow(const std::optional<TPlayReach>& Reached) {
    Window = Reached;
    Draw();
}

std::optional<QPointF> TCurveView::Placed(double N, double Value, double Reference) const {
    if (!RatioOn) {
        return QPointF(DrawnX(N), Value);
    }
    if (!(Reference > 0.0)) {
        return std::nullopt;
    }
    return QPointF(DrawnX(N), Value / Reference);
}

std::optional<QPointF> TCurveView::DataPoint(const TGrowthRow& Row, TGrowthColumn Column) const {
    if (Column != TGrowthColumn::Moves && RatioOn) {
        return Row.Reference > 0.0 ? std::optional(QPointF(DrawnX(Row.N), 1.0)) : std::nullopt;
    }
    return Placed(Row.N, Column == TGrowthColumn::Moves ? Row.Moves : Row.Reference, Row.Reference);
}

std::optional<QPointF> TCurveView::DataPoint(int Row, int Curve) const {
    const int Reference = Model->CurveOf(TGrowthColumn::Reference);
    const double Bound = Model->Value(Row, Reference);
    if (Curve == Reference && RatioOn) {
        return Bound > 0.0 ? std::optional(QPointF(DrawnX(Model->N(Row)), 1.0)) : std::nullopt;
    }
    return Placed(Model->N(Row), Model->Value(Row, Curve), Bound);
}

void TCurveView::Draw() {
    if (CurvesGone()) {
        return;
    }
    // The legends of the design's pair are the ratio view's entry's, as its
    // menu says them; any other curve keeps its name.
    const int Reference = Model->CurveOf(TGrowthColumn::Reference);
    const int Measured = Model->CurveOf(TGrowthColumn::Moves);
    const auto RatioLegend = [&](int Curve, const TLineSeries* Line) {
        if (Curve == Reference) {
            return QCoreApplication::translate("TChartActions", "1 = n·log2 n");
        }
        if (Curve == Measured) {
            return QCoreApplication::translate("TChartActions", "moves ÷ n·log2 n");
        }
        return Line->Name();
    };
    for (int K = 0; K < static_cast<int>(Curves.size()); ++K) {
        TLineSeries* const Curve = Curves[static_cast<std::size_t>(K)];
        TLineSeries::TShownAs View;
        if (RatioOn || LogNOn) {
            // The rows as they stand when drawn, so a sweep that goes on draws
            // its new sizes in the view too.
            View = [this, K](int Index) -> std::optional<QPointF> {
                const std::optional<int> Row = Model->RowOfCurvePoint(K, Index);
                return Row ? DataPoint(*Row, K) : std::nullopt;
            };
        }
        if (Window) {
            const std::optional<TWindow>& Reach =
                Model->Curves().at(static_cast<std::size_t>(K)).Role == TCurveRole::Measured
                    ? Window->Moves
                    : Window->Reference;
            View = [Curve, View = std::move(View), Reach](int Index) -> std::optional<QPointF> {
                const double N = Curve->Point(Index).x();
                if (!Reach || N < Reach->Low || N > Reach->High) {
                    return std::nullopt;
                }
                return View ? View(Index) : std::optional(Curve->Point(Index));
            };
        }
        Curve->SetShownAs(std::move(View), RatioOn ? RatioLegend(K, Curve) : Curve->Name());
    }
}
