// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurveView.h"

#include "ChartLookup.h"

#include <QCoreApplication>

#include <algorithm>

TCurveView::TCurveView(const TGrowthModel* Growth, QObject* Owner)
    : QObject(Owner), Chart(Owner), Model(Growth) {
    for (int K = 0; K < static_cast<int>(Growth->Curves().size()); ++K) {
        Curves.emplace_back(Growth->Series(K));
    }
    Draw();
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
    for (int K = 0; K < static_cast<int>(Curves.size()); ++K) {
        TLineSeries* const Curve = Curves[static_cast<std::size_t>(K)];
        Curve->SetShownAs(ViewOf(K), RatioOn ? RatioLegend(K) : Curve->Name());
    }
}

TLineSeries::TShownAs TCurveView::ViewOf(int K) const {
    if (!Window) {
        return [this, K](int Index) -> std::optional<QPointF> {
            const std::optional<int> Row = Model->RowOfCurvePoint(K, Index);
            return Row ? DataPoint(*Row, K) : std::nullopt;
        };
    }
    const std::optional<TWindow>& Reach =
        Model->Curves().at(static_cast<std::size_t>(K)).Role == TCurveRole::Measured
            ? Window->Moves
            : Window->Reference;
    return [this, K, Reach](int Index) -> std::optional<QPointF> {
        const std::optional<int> Row = Model->RowOfCurvePoint(K, Index);
        if (!Row || !Reach) {
            return std::nullopt;
        }
        const double N = Model->N(*Row);
        return N < Reach->Low || N > Reach->High ? std::nullopt : DataPoint(*Row, K);
    };
}

QString TCurveView::RatioLegend(int K) const {
    if (K == Model->CurveOf(TGrowthColumn::Reference)) {
        return QCoreApplication::translate("TChartActions", "1 = n·log2 n");
    }
    if (K == Model->CurveOf(TGrowthColumn::Moves)) {
        return QCoreApplication::translate("TChartActions", "moves ÷ n·log2 n");
    }
    return Curves[static_cast<std::size_t>(K)]->Name();
}
