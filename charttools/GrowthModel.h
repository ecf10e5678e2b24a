// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthCurves.h"
#include "GrowthTexts.h"
#include "TLineSeries.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <optional>
#include <vector>

// The columns of the design's pair of curves in a growth table: n, the
// reference n·log2 n, the measured moves. A growth model may hold more
// curves after these (see TGrowthCurve); their columns follow.
enum class TGrowthColumn { N, Reference, Moves };

// The one owner of a growth chart's rows: a table of n and one value per
// curve, one row per step of a sweep, in x order as the curves keep their
// points (after a nested sweep an equal n stands after the earlier one).
// Its columns are n, then one per curve of its list, in the list's order.
// Every reader of the data (the read-out and marker, the exports, the
// summary, the sound and the screen reader's table) goes through it.
//
// Each curve a series draws writes its value into the model through that
// series: between the AddXY calls of one sweep step the row is being
// written, and it is shown once every such curve has written it, so that
// every row it shows is whole. A curve no series writes (TGrowthCurve::OfN)
// is filled in then, and its series, the growth chart's, is fed from the
// row. Points added in any other order make the model take the series'
// points by position anew, with a reset.
class TGrowthModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TRole {
        // The value as a double (DisplayRole has the CSV's exact text).
        ValueRole = Qt::UserRole,
        // Where the value is drawn in the chart's present view (the ratio view
        // draws other values than the data); none where it is left out. For
        // the n column, the x at which the reference curve draws the row.
        ShownRole,
    };

    // The design's two curves, which ReferenceCurve and MovesCurve draw;
    // Owner (their chart) owns the model.
    TGrowthModel(TLineSeries* ReferenceCurve, TLineSeries* MovesCurve, QObject* Owner);
    // The curves of Curves, each drawn by the series of the same place in
    // DrawnBy (which is as long); the first reference and the first measured
    // curve are the pair the design's texts read (see Row).
    TGrowthModel(std::vector<TGrowthCurve> Curves, const std::vector<TLineSeries*>& DrawnBy,
                 QObject* Owner);
    ~TGrowthModel() override;

    // The growth model that Owner owns, if any: how a reader that is handed
    // only the chart (a screen reader's interface) finds its data.
    static const TGrowthModel* Of(const QObject* Owner);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

    // The curves, in the order of their columns (curve K is column K + 1).
    const std::vector<TGrowthCurve>& Curves() const { return Described; }
    int Count() const { return static_cast<int>(Ns.size()); }
    // Row Index's n, and its value of curve Curve (0 <= Curve < Curves().size()).
    double N(int Index) const { return Ns.at(static_cast<std::size_t>(Index)); }
    double Value(int Index, int Curve) const;
    // Row Index, 0 <= Index < Count(), as the design's pair reads it.
    TGrowthRow Row(int Index) const;
    std::vector<TGrowthRow> AllRows() const;
    // Row Index, 0 <= Index < Count(), with every curve's value, as the
    // texts of its rows read it (see TCurveRow).
    TCurveRow CurveRow(int Index) const;
    std::vector<TCurveRow> AllCurveRows() const;
    // The rows in plain ASCII, a header line (n, then the curves' ids) and
    // one line per row, the columns joined by Separator, every value exact:
    // all rows, or Rows (in their order, any out of range left out).
    QString TableText(QChar Separator) const;
    QString TableText(QChar Separator, const std::vector<int>& Rows) const;
    // Where row Index is drawn on the curve of Column (the n column: the
    // reference curve), or none where it is left out.
    std::optional<QPointF> Shown(int Index, TGrowthColumn Column) const;
    std::optional<QPointF> ShownOf(int Index, int Curve) const;
    // Whether row Index is drawn on both curves of the pair.
    bool Drawn(int Index) const;
    // The one mapping between rows and the points of the curves: the point
    // of row Row on the curve of Column (the n column: the reference curve),
    // and the row a point of that curve is, none where it is in no row (the
    // point of a row still being written, see above).
    std::optional<int> PointOfRow(TGrowthColumn Column, int Row) const;
    std::optional<int> RowOfPoint(TGrowthColumn Column, int Point) const;
    std::optional<int> PointOfCurveRow(int Curve, int Row) const { return PointIndex(Curve, Row); }
    std::optional<int> RowOfCurvePoint(int Curve, int Point) const;

    // The curve that draws Column (the n column: the reference curve), for
    // mapping its values to the chart; and the column a curve draws.
    const TLineSeries* Curve(TGrowthColumn Column) const;
    std::optional<TGrowthColumn> ColumnOf(const TLineSeries* Line) const;
    // The series that draws curve Curve; null once gone.
    TLineSeries* Series(int Curve) const;
    // The curve of the pair that Column is (n: the reference).
    int CurveOf(TGrowthColumn Column) const;

private:
    // The index in Series(Line) of row Row's point, or none where the series
    // no longer holds it (while it is being emptied, or once it is gone: the
    // curves and the model go with their chart, the curves first).
    std::optional<int> PointIndex(int Line, int Row) const;
    bool Written(int Line) const;
    // Whether every written curve but Line holds exactly the model's rows.
    bool OthersHoldRows(int Line) const;
    void Added(int Line, int Index);
    void Cleared();
    void ShownAsChanged();
    // Takes every written curve's points by position.
    void Rebuild();
    // Fills in the curves no series writes for the row at Index, and feeds
    // their series.
    void Derive(int Index);

    const QObject* Chart; // where the model is found (see Of)
    std::vector<TGrowthCurve> Described;
    std::vector<QPointer<TLineSeries>> Drawing;
    int PairReference = 0;
    int PairMeasured = 0;
    // Row K's n, and its values: curve C's at K * Curves().size() + C.
    std::vector<double> Ns;
    std::vector<double> Cells;
    // A row being written: where it goes, its n and values so far, and which
    // written curves hold it already.
    struct TWriting {
        int Index = 0;
        double N = 0.0;
        std::vector<double> Values;
        std::vector<bool> Done;
    };
    std::optional<TWriting> Writing;
};
