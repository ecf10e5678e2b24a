// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurveView.h"

#include <QCoreApplication>

TCurveView::TCurveView(TLineSeries* ReferenceCurve, TLineSeries* MovesCurve, QObject* Owner)
    : QObject(Owner), Curves{ReferenceCurve, MovesCurve} {}

void TCurveView::SetRatio(bool On) {
    if (On != RatioOn) {
        RatioOn = On;
        Draw();
    }
}

void TCurveView::SetPlayWindow(const std::optional<TWindow>& Reached) {
    Window = Reached;
    Draw();
}

TLineSeries::TShownAs TCurveView::DataView(std::size_t K) const {
    if (!RatioOn) {
        return {};
    }
    // Both read the points as they stand when drawn, so a sweep that goes on
    // draws its new sizes in the view too.
    TLineSeries* const Reference = Curves[0];
    TLineSeries* const Moves = Curves[1];
    if (Reference == nullptr || Moves == nullptr) {
        return {};
    }
    if (K == 0) {
        return [Reference](int Index) -> std::optional<QPointF> {
            const QPointF P = Reference->Point(Index);
            return P.y() > 0.0 ? std::optional(QPointF(P.x(), 1.0)) : std::nullopt;
        };
    }
    return [Reference, Moves](int Index) -> std::optional<QPointF> {
        if (Index >= Reference->Count() || !(Reference->Point(Index).y() > 0.0)) {
            return std::nullopt;
        }
        return QPointF(Moves->Point(Index).x(),
                       Moves->Point(Index).y() / Reference->Point(Index).y());
    };
}

void TCurveView::Draw() {
    if (CurvesGone()) {
        return;
    }
    // The legends are the ratio view's entry's, as its menu says them.
    const std::array<QString, 2> RatioLegends{
        QCoreApplication::translate("TChartActions", "1 = n·log2 n"),
        QCoreApplication::translate("TChartActions", "moves ÷ n·log2 n")};
    for (std::size_t K = 0; K < Curves.size(); ++K) {
        TLineSeries* const Curve = Curves[K];
        TLineSeries::TShownAs View = DataView(K);
        if (Window) {
            View = [Curve, View = std::move(View),
                    Reached = *Window](int Index) -> std::optional<QPointF> {
                const double N = Curve->Point(Index).x();
                if (N < Reached.Low || N > Reached.High) {
                    return std::nullopt;
                }
                return View ? View(Index) : std::optional(Curve->Point(Index));
            };
        }
        Curve->SetShownAs(std::move(View), RatioOn ? RatioLegends[K] : Curve->Name());
    }
}
