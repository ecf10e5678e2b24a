// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthModel.h"
#include "NScale.h"
#include "TLineSeries.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

// How a growth chart's curves are drawn: one value, of which each field
// has one writer, and from which every curve's drawn view is made, from the
// growth model's rows (see TLineSeries::SetShownAs), in the plain view too;
// no tool sets a curve's view itself.
//   Ratio       the ratio view (written by its menu entry): each curve's value
//               ÷ n·log2 n, so moves ÷ n·log2 n on the moves curve and the
//               constant 1 on the reference curve, for n >= 2, where
//               n·log2 n > 0;
//   LogN        the log scale for n (written by its menu entry): each size
//               is drawn at x = log2 n, in the plain and the ratio view, so
//               that every octave is as wide as the next (see DrawnX);
//   PlayWindow  the sizes a replay has reached of the measured and of the
//               reference curves (written by the player): each curve is drawn
//               there only, and not at all before the play reaches it.
// The points stay as they are. Whatever draws or reads the curves' x (the
// read-out, the marker, the replay, the sound) maps between n and the drawn x
// through DrawnX and NOfDrawnX, and nowhere else.
class TCurveView : public QObject {
    Q_OBJECT

public:
    // The sizes from Low to High, both drawn.
    struct TWindow {
        double Low = 0.0;
        double High = 0.0;
    };
    // What a play has reached of each curve; none of a curve it has not
    // reached yet.
    struct TPlayReach {
        std::optional<TWindow> Reference;
        std::optional<TWindow> Moves;
    };

    // Draws the curves of Growth by their series, which Owner (their chart)
    // owns with the view.
    TCurveView(const TGrowthModel* Growth, QObject* Owner);
    // The same, for the design's pair, which Growth draws by ReferenceCurve
    // and MovesCurve.
    TCurveView(TLineSeries* ReferenceCurve, TLineSeries* MovesCurve, const TGrowthModel* Growth,
               QObject* Owner);

    ~TCurveView() override;
    // The curve view that Owner owns, if any: how a reader that is handed
    // only the chart (a screen reader's interface) finds how it is drawn.
    static const TCurveView* Of(const QObject* Owner);

    bool Ratio() const { return RatioOn; }
    void SetRatio(bool On);
    bool LogN() const { return LogNOn; }
    void SetLogN(bool On);
    const std::optional<TPlayReach>& PlayWindow() const { return Window; }
    void SetPlayWindow(const std::optional<TPlayReach>& Reached);

    // Whether a curve is gone (with its chart, which is going too).
    bool CurvesGone() const;

    // The one mapping from a row to what is drawn, whatever a play has
    // reached: where Row's value of Column (Reference or Moves) is drawn, the
    // value itself or, in the ratio view, the ratio or 1; none where the ratio
    // view leaves it out (n·log2 n is 0); at DrawnX(Row.N), on either scale.
    std::optional<QPointF> DataPoint(const TGrowthRow& Row, TGrowthColumn Column) const;
    // The same for curve Curve of the model's row Row.
    std::optional<QPointF> DataPoint(int Row, int Curve) const;
    // Whether Row is drawn on both curves, whatever a play has reached.
    bool Draws(const TGrowthRow& Row) const {
        return DataPoint(Row, TGrowthColumn::Reference) && DataPoint(Row, TGrowthColumn::Moves);
    }
    // Where a size N (> 0) is drawn on the x axis: N itself, or log2 N on the
    // log scale; and the size drawn at X, its inverse (any X: sizes between
    // the rows too, as an axis' bounds are).
    double DrawnX(double N) const { return Scale().DrawnX(N); }
    double NOfDrawnX(double X) const { return Scale().NOfDrawnX(X); }
    // The scale of n the curves are drawn on, the one mapping between n and x.
    TNScale Scale() const { return {LogNOn}; }

private:
    // Gives every curve its drawn view as the value stands.
    void Draw();
    // How curve K is drawn, in every view: from the model's rows as they
    // stand when drawn (so a sweep that goes on draws its new sizes in the
    // view too), never from the series' own points, and while a play runs
    // cut to its reach of the curve. A point of a row still being written
    // (see TGrowthModel) is drawn once its row is whole.
    TLineSeries::TShownAs ViewOf(int K) const;
    // The legend of curve K in the ratio view: the design's pair's are the
    // ratio view's entry's, as its menu says them; any other curve keeps its
    // name.
    QString RatioLegend(int K) const;

    // Where a value Value of a curve at size N is drawn, Reference being the
    // n·log2 n of N.
    std::optional<QPointF> Placed(double N, double Value, double Reference) const;

    const QObject* Chart; // where the view is found (see Of)
    // Owned by their chart, as this is; null once gone (the curves go first).
    std::vector<QPointer<TLineSeries>> Curves;
    const TGrowthModel* Model;
    bool RatioOn = false;
    bool LogNOn = false;
    std::optional<TPlayReach> Window;
};
