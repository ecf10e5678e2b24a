// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadoutPlace.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The plot in cells of this many pixels, each marked where a line passes:
// a sweep to a million draws two million points, which are read once a
// place is chosen, not once for each place tried.
constexpr double CellPixels = 2.0;

double Distance(const QRectF& A, const QRectF& B) {
    const double Dx = std::max({0.0, A.left() - B.right(), B.left() - A.right()});
    const double Dy = std::max({0.0, A.top() - B.bottom(), B.top() - A.bottom()});
    return std::hypot(Dx, Dy);
}

// Segment Line clipped to Box (Liang and Barsky's way), or none outside it.
std::optional<QLineF> Clipped(const QLineF& Line, const QRectF& Box) {
    double In = 0.0;
    double Out = 1.0;
    const double Dx = Line.dx();
    const double Dy = Line.dy();
    const std::array<std::pair<double, double>, 4> Edges{{
        {-Dx, Line.x1() - Box.left()},
        {Dx, Box.right() - Line.x1()},
        {-Dy, Line.y1() - Box.top()},
        {Dy, Box.bottom() - Line.y1()},
    }};
    for (const auto& [Towards, Room] : Edges) {
        if (Towards == 0.0) {
            if (Room < 0.0) {
                return std::nullopt;
            }
            continue;
        }
        const double At = Room / Towards;
        if (Towards < 0.0) {
            In = std::max(In, At);
        } else {
            Out = std::min(Out, At);
        }
        if (In > Out) {
            return std::nullopt;
        }
    }
    return QLineF(Line.pointAt(In), Line.pointAt(Out));
}

// The cells of the plot that a line or a mark covers.
class TCoveredCells {
public:
    explicit TCoveredCells(const TReadoutScene& Scene)
        : Plot(Scene.Plot),
          Columns(std::max(1, static_cast<int>(std::ceil(Plot.width() / CellPixels)))),
          Rows(std::max(1, static_cast<int>(std::ceil(Plot.height() / CellPixels)))),
          Marked(static_cast<std::size_t>(Columns) * static_cast<std::size_t>(Rows), false) {
        for (const TReadoutScene::TLine& Line : Scene.Lines) {
            Trace(Line);
        }
        for (const QPointF& Mark : Scene.Marks) {
            MarkAt(Mark);
        }
    }

    // The smallest distance from Place to a covered cell.
    double Clearance(const QRectF& Place) const {
        double Nearest = std::numeric_limits<double>::infinity();
        for (const int Cell : Covered) {
            Nearest = std::min(Nearest, Distance(Place, CellRect(Cell)));
        }
        return Nearest;
    }
    // How many covered cells lie within Grown.
    int CoveredWithin(const QRectF& Grown) const {
        return static_cast<int>(std::count_if(Covered.begin(), Covered.end(), [&](int Cell) {
            return Grown.intersects(CellRect(Cell));
        }));
    }

private:
    // A line of a million points is read once, a point at a time: points in
    // the same column of cells are joined by segments that cover no more than
    // the column between the lowest and the highest of them, which is marked
    // once the line leaves the column; only the segments from one column to
    // another are followed cell by cell.
    void Trace(const TReadoutScene::TLine& Line) {
        if (Line.Points.isEmpty()) {
            return;
        }
        QPointF From = Line.ToPixels.map(Line.Points.front());
        int Column = ColumnOf(From.x());
        double Low = From.y();
        double High = From.y();
        for (qsizetype I = 1; I < Line.Points.size(); ++I) {
            const QPointF To = Line.ToPixels.map(Line.Points.at(I));
            const int ToColumn = ColumnOf(To.x());
            if (ToColumn == Column && Column >= 0) {
                Low = std::min(Low, To.y());
                High = std::max(High, To.y());
            } else {
                MarkRun(Column, Low, High);
                MarkSegment(From, To);
                Column = ToColumn;
                Low = To.y();
                High = To.y();
            }
            From = To;
        }
        MarkRun(Column, Low, High);
    }
    // The cell column at X, or -1 outside the plot.
    int ColumnOf(double X) const {
        const double Column = (X - Plot.left()) / CellPixels;
        return Column >= 0 && Column < Columns ? static_cast<int>(Column) : -1;
    }
    // The cells of Column from pixel row Low to High, within the plot.
    void MarkRun(int Column, double Low, double High) {
        if (Column < 0 || High < Plot.top() || Low > Plot.bottom()) {
            return;
        }
        const auto RowOf = [this](double Y) {
            return std::clamp(static_cast<int>((Y - Plot.top()) / CellPixels), 0, Rows - 1);
        };
        for (int Row = RowOf(Low); Row <= RowOf(High); ++Row) {
            Mark(Row * Columns + Column);
        }
    }
    void MarkSegment(const QPointF& From, const QPointF& To) {
        // Most segments off the plot (a zoomed view) lie beyond one of its edges.
        if ((From.x() < Plot.left() && To.x() < Plot.left()) ||
            (From.x() > Plot.right() && To.x() > Plot.right()) ||
            (From.y() < Plot.top() && To.y() < Plot.top()) ||
            (From.y() > Plot.bottom() && To.y() > Plot.bottom())) {
            return;
        }
        if (const auto Part = Clipped(QLineF(From, To), Plot)) {
            // Steps of half a cell, so that no cell the segment crosses is missed.
            const int Steps = static_cast<int>(std::ceil(Part->length() / (CellPixels / 2)));
            for (int Step = 0; Step <= Steps; ++Step) {
                MarkAt(Part->pointAt(Steps == 0 ? 0.0 : static_cast<double>(Step) / Steps));
            }
        }
    }
    void MarkAt(const QPointF& At) {
        if (!Plot.contains(At)) {
            return;
        }
        const int Column =
            std::clamp(static_cast<int>((At.x() - Plot.left()) / CellPixels), 0, Columns - 1);
        const int Row =
            std::clamp(static_cast<int>((At.y() - Plot.top()) / CellPixels), 0, Rows - 1);
        Mark(Row * Columns + Column);
    }
    void Mark(int Cell) {
        if (!Marked[static_cast<std::size_t>(Cell)]) {
            Marked[static_cast<std::size_t>(Cell)] = true;
            Covered.push_back(Cell);
        }
    }
    QRectF CellRect(int Cell) const {
        const int Column = Cell % Columns;
        const int Row = Cell / Columns;
        return {Plot.left() + Column * CellPixels, Plot.top() + Row * CellPixels, CellPixels,
                CellPixels};
    }

    QRectF Plot;
    int Columns;
    int Rows;
    std::vector<bool> Marked;
    std::vector<int> Covered;
};

// The places of Size at Within's corners and the middles of its edges, the
// far corner from where the lines start (the top right) first.
std::vector<QRectF> PlacesIn(const QRectF& Within, const QSizeF& Size) {
    if (Within.width() < Size.width() || Within.height() < Size.height()) {
        return {};
    }
    const double Left = Within.left();
    const double Right = Within.right() - Size.width();
    const double Middle = (Left + Right) / 2;
    const double Top = Within.top();
    const double Bottom = Within.bottom() - Size.height();
    const double Centre = (Top + Bottom) / 2;
    std::vector<QRectF> Places;
    for (const auto& [X, Y] : std::array<std::pair<double, double>, 8>{{{Right, Top},
                                                                        {Left, Top},
                                                                        {Right, Bottom},
                                                                        {Left, Bottom},
                                                                        {Middle, Top},
                                                                        {Middle, Bottom},
                                                                        {Right, Centre},
                                                                        {Left, Centre}}}) {
        Places.emplace_back(QPointF(X, Y), Size);
    }
    return Places;
}

double Clamped(double Value, double Low, double High) {
    return High < Low ? Low : std::clamp(Value, Low, High);
}

} // namespace

QRectF PlaceReadout(const TReadoutScene& Scene, const QSizeF& Size) {
    const TCoveredCells Cells(Scene);
    const double Gap = Scene.Clearance;
    const QRectF Seen = Scene.Plot.intersected(Scene.Room);
    const std::vector<QRectF> Inside = PlacesIn(Seen.adjusted(Gap, Gap, -Gap, -Gap), Size);

    const QRectF* Farthest = nullptr;
    double FarthestClearance = Gap;
    for (const QRectF& Place : Inside) {
        const double Clear = Cells.Clearance(Place);
        if (Clear >= FarthestClearance && (Farthest == nullptr || Clear > FarthestClearance)) {
            Farthest = &Place;
            FarthestClearance = Clear;
        }
    }
    if (Farthest != nullptr) {
        return *Farthest;
    }

    const QRectF& Room = Scene.Room;
    const QRectF& Chart = Scene.Chart;
    const double AlongX = Clamped(Scene.Plot.left(), Room.left(), Room.right() - Size.width());
    const double AlongY = Clamped(Scene.Plot.top(), Room.top(), Room.bottom() - Size.height());
    const double Apart = Scene.Gap;
    const std::array<QRectF, 4> Besides{
        QRectF(QPointF(AlongX, Chart.bottom() + Apart), Size),
        QRectF(QPointF(Chart.right() + Apart, AlongY), Size),
        QRectF(QPointF(AlongX, Chart.top() - Apart - Size.height()), Size),
        QRectF(QPointF(Chart.left() - Apart - Size.width(), AlongY), Size)};
    const auto OverNoOther = [&Scene](const QRectF& Beside) {
        return std::none_of(Scene.Others.begin(), Scene.Others.end(),
                            [&Beside](const QRectF& Other) { return Other.intersects(Beside); });
    };
    for (const QRectF& Beside : Besides) {
        if (Room.contains(Beside) && OverNoOther(Beside)) {
            return Beside;
        }
    }
    // Where the window shows too little of the chart for that (a small
    // screen), over another control rather than over what it explains.
    for (const QRectF& Beside : Besides) {
        if (Room.contains(Beside)) {
            return Beside;
        }
    }

    // Nowhere clear: the place in the plot that hides the fewest drawn cells.
    std::vector<QRectF> Last = PlacesIn(Seen, Size);
    if (Last.empty()) {
        Last = PlacesIn(Room, Size);
    }
    if (Last.empty()) {
        return {Room.topLeft(), Size};
    }
    return *std::min_element(Last.begin(), Last.end(), [&](const QRectF& A, const QRectF& B) {
        return Cells.CoveredWithin(A.adjusted(-Gap, -Gap, Gap, Gap)) <
               Cells.CoveredWithin(B.adjusted(-Gap, -Gap, Gap, Gap));
    });
}
