// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurveView.h"

#include <QCoreApplication>

#include <cmath>

TCurveView::TCurveView(TLineSeries* ReferenceCurve, TLineSeries* MovesCurve,
                       const TGrowthModel* Growth, QObject* Owner)
    : QObject(Owner), Curves{ReferenceCurve, MovesCurve}, Model(Growth) {}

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

std::optional<QPointF> TCurveView::DataPoint(const TGrowthRow& Row, TGrowthColumn Column) const {
    const double Value = Column == TGrowthColumn::Moves ? Row.Moves : Row.Reference;
    if (!RatioOn) {
        return QPointF(DrawnX(Row.N), Value);
    }
    if (!(Row.Reference > 0.0)) {
        return std::nullopt;
    }
    return QPointF(DrawnX(Row.N), Column == TGrowthColumn::Moves ? Row.Moves / Row.Reference : 1.0);
}

void TCurveView::Draw() {
    if (CurvesGone()) {
        return;
    }
    // The legends are the ratio view's entry's, as its menu says them.
    const std::array<QString, 2> RatioLegends{
        QCoreApplication::translate("TChartActions", "1 = n·log2 n"),
        QCoreApplication::translate("TChartActions", "moves ÷ n·log2 n")};
    const std::array<TGrowthColumn, 2> Columns{TGrowthColumn::Reference, TGrowthColumn::Moves};
    for (std::size_t K = 0; K < Curves.size(); ++K) {
        TLineSeries* const Curve = Curves[K];
        TLineSeries::TShownAs View;
        if (RatioOn || LogNOn) {
            // The rows as they stand when drawn, so a sweep that goes on draws
            // its new sizes in the view too.
            View = [this, Column = Columns[K]](int Index) -> std::optional<QPointF> {
                const std::optional<int> Row = Model->RowOfPoint(Column, Index);
                return Row ? DataPoint(Model->Row(*Row), Column) : std::nullopt;
            };
        }
        if (Window) {
            const std::optional<TWindow>& Reach =
                Columns[K] == TGrowthColumn::Moves ? Window->Moves : Window->Reference;
            View = [Curve, View = std::move(View), Reach](int Index) -> std::optional<QPointF> {
                const double N = Curve->Point(Index).x();
                if (!Reach || N < Reach->Low || N > Reach->High) {
                    return std::nullopt;
                }
                return View ? View(Index) : std::optional(Curve->Point(Index));
            };
        }
        Curve->SetShownAs(std::move(View), RatioOn ? RatioLegends[K] : Curve->Name());
    }
}
