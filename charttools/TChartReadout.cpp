// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartReadout.h"

#include "ChartCaption.h"
#include "ChartLookup.h"
#include "GoToDialog.h"
#include "GrowthPeaks.h"
#include "MarkerJumps.h"
#include "Modal.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QPointer>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

TChartReadout::TChartReadout(TChart* OnChart, TGrowthModel* Growth, const TCurveView* Curves,
                             TAnnouncer* Announcer)
    : QObject(OnChart), Chart(OnChart), Model(Growth), Drawing(Curves), Teller(Announcer),
      Marked(new QItemSelectionModel(Growth, this)) {
    connect(Chart, &TChart::ToolTipWanted, this, &TChartReadout::ShowToolTip);
    connect(Chart, &TChart::ZoomCommanded, this, &TChartReadout::TellRange);
    // The chart draws the marker where the selection's current cell is, as
    // it is at each paint (so on the row it is on as rows come before it).
    Chart->FollowMarker([Self = QPointer<const TChartReadout>(this)] {
        return Self.isNull() ? TChartMarker::TMarked{} : Self->Drawn();
    });
    connect(Marked, &QItemSelectionModel::currentChanged, Chart, &TChart::MarkerMoved);
    // Rows that go take the marker with them (a reset clears the selection
    // without a word).
    connect(Model, &QAbstractItemModel::rowsRemoved, this, &TChartReadout::ForgetMarker);
    connect(Model, &QAbstractItemModel::modelReset, this, &TChartReadout::ForgetMarker);
    TChartLookup<const QItemSelectionModel>::Enter(OnChart, Marked);
    // The marker's keys, on the focused chart only.
    const auto Step = [this](TMarkerStep To) { return [this, To] { StepMarker(To); }; };
    const QString Steps = tr("Left and Right step from one n to the next.");
    const QString Ends = tr("Home and End go to the first and last n in view.");
    const QString Pages = tr("Page Up and Page Down jump by a tenth of the points in view.");
    const QString Powers = tr("Ctrl Left and Ctrl Right go to the previous or next power of two.");
    const QString Peaks =
        tr("Square brackets, or Ctrl Up and Down, go to the previous or next peak.");
    // [ and ] need AltGr on some layouts (German): Ctrl+Up and Ctrl+Down do
    // the same without it.
    Keys = {{{QKeySequence(Qt::Key_Left)}, Steps, Step(TMarkerStep::Previous)},
            {{QKeySequence(Qt::Key_Right)}, Steps, Step(TMarkerStep::Next)},
            {{QKeySequence(Qt::Key_Home)}, Ends, Step(TMarkerStep::First)},
            {{QKeySequence(Qt::Key_End)}, Ends, Step(TMarkerStep::Last)},
            {{QKeySequence(Qt::Key_PageUp)}, Pages, Step(TMarkerStep::PageBack)},
            {{QKeySequence(Qt::Key_PageDown)}, Pages, Step(TMarkerStep::PageOn)},
            {{QKeySequence(Qt::CTRL | Qt::Key_Left)}, Powers, Step(TMarkerStep::PreviousPower)},
            {{QKeySequence(Qt::CTRL | Qt::Key_Right)}, Powers, Step(TMarkerStep::NextPower)},
            {{QKeySequence(Qt::Key_BracketLeft), QKeySequence(Qt::CTRL | Qt::Key_Up)},
             Peaks,
             Step(TMarkerStep::PreviousPeak)},
            {{QKeySequence(Qt::Key_BracketRight), QKeySequence(Qt::CTRL | Qt::Key_Down)},
             Peaks,
             Step(TMarkerStep::NextPeak)},
            {{QKeySequence(Qt::CTRL | Qt::Key_G)}, tr("Ctrl G asks for an n to go to."), [this] {
                 GoTo();
             }}};
    AddKeyActions(Chart, this, Keys);
}

TChartReadout::~TChartReadout() {
    TChartLookup<const QItemSelectionModel>::Leave(Chart, Marked);
}

const QItemSelectionModel* TChartReadout::MarkerOf(const QObject* Chart) {
    return TChartLookup<const QItemSelectionModel>::Of(Chart);
}

std::optional<int> TChartReadout::Marker() const {
    const QModelIndex At = Marked->currentIndex();
    return At.isValid() ? std::optional(At.row()) : std::nullopt;
}

TGrowthColumn TChartReadout::MarkedOn() const {
    const QModelIndex At = Marked->currentIndex();
    return At.isValid() && At.column() - 1 == Model->CurveOf(TGrowthColumn::Reference)
               ? TGrowthColumn::Reference
               : TGrowthColumn::Moves;
}

void TChartReadout::Mark(int Row, TGrowthColumn On) {
    Marked->setCurrentIndex(Model->index(Row, Model->CurveOf(On) + 1),
                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

TChartMarker::TMarked TChartReadout::Drawn() const {
    const QModelIndex At = Marked->currentIndex();
    const int Curve = At.isValid() ? At.column() - 1 : Model->CurveOf(TGrowthColumn::Moves);
    return {Model->Series(Curve),
            At.isValid() ? Model->PointOfCurveRow(Curve, At.row()) : std::nullopt};
}

void TChartReadout::ForgetMarker() {
    Marked->clearCurrentIndex();
    Marked->clearSelection();
    // With no marker before, no move: the read-out goes all the same.
    Chart->HideReadout();
}

std::optional<QString> TChartReadout::ReadoutAt(const QPoint& Pos) const {
    const int Count = Model->Count();
    if (Count == 0) {
        return std::nullopt;
    }
    QChart* View = Chart->chart();
    QLineSeries* Reference = Model->Curve(TGrowthColumn::Reference)->View();
    QLineSeries* Moves = Model->Curve(TGrowthColumn::Moves)->View();
    const QPointF At = View->mapFromScene(Chart->mapToScene(Pos));
    const double X = View->mapToValue(At, Reference).x();
    const double NAtX = Drawing->NOfDrawnX(X);
    // The drawn size nearest the mouse along the x axis, on either scale; the
    // rows are in ascending order.
    const auto N = [this](int K) { return Model->Row(K).N; };
    // The first row at or past the mouse, by bisection.
    int Place = 0;
    for (int Past = Count; Place < Past;) {
        const int Middle = Place + (Past - Place) / 2;
        if (N(Middle) < NAtX) {
            Place = Middle + 1;
        } else {
            Past = Middle;
        }
    }
    std::optional<int> Nearest;
    const auto Off = [&](int K) { return std::abs(Drawing->DrawnX(N(K)) - X); };
    const auto Consider = [&](int K) {
        if (K >= 0 && K < Count && Model->Drawn(K) && (!Nearest || Off(K) < Off(*Nearest))) {
            Nearest = K;
        }
    };
    for (int Step = 0; !Nearest && (Place - Step - 1 >= 0 || Place + Step < Count); ++Step) {
        Consider(Place - Step - 1);
        Consider(Place + Step);
    }
    if (!Nearest) {
        return std::nullopt;
    }
    const QPointF RedAt =
        View->mapToPosition(*Model->Shown(*Nearest, TGrowthColumn::Reference), Reference);
    const QPointF GreenAt =
        View->mapToPosition(*Model->Shown(*Nearest, TGrowthColumn::Moves), Moves);
    const double Distance = std::min(QLineF(At, RedAt).length(), QLineF(At, GreenAt).length());
    if (Distance > NearPixels) {
        return std::nullopt;
    }
    return ReadoutText(Model->Curves(), Model->CurveRow(*Nearest));
}

void TChartReadout::ShowToolTip(const QPoint& Pos, const QPoint& GlobalPos) const {
    if (const auto Text = ReadoutAt(Pos)) {
        // One read-out at a time: the mouse's puts the keyboard's away. The
        // tooltip has the room to say what its terms mean.
        Chart->HideReadout();
        QToolTip::showText(GlobalPos,
                           *Text + QStringLiteral("\n\n") +
                               GrowthTerms(*Model, TCurveNaming::Shown).join(QLatin1Char('\n')),
                           Chart->viewport());
    } else {
        QToolTip::hideText();
    }
}

std::vector<int> TChartReadout::DrawnRows(TGrowthColumn On) const {
    std::vector<int> Rows;
    for (int K = 0; K < Model->Count(); ++K) {
        if (Model->Shown(K, On)) {
            Rows.push_back(K);
        }
    }
    return Rows;
}

// The rows whose n is within the x axis' range, on either scale; all of Rows
// where a zoom between two sizes shows none.
std::vector<int> TChartReadout::InView(const std::vector<int>& Rows) const {
    const QValueAxis* X = Chart->AxisX();
    // A bound drawn at a size itself counts it in, whatever the rounding.
    const double Slack = (X->max() - X->min()) * 1e-9;
    std::vector<int> Shown;
    for (const int K : Rows) {
        const double At = Drawing->DrawnX(Model->Row(K).N);
        if (At >= X->min() - Slack && At <= X->max() + Slack) {
            Shown.push_back(K);
        }
    }
    return Shown.empty() ? Rows : Shown;
}

int TChartReadout::JumpTo(TMarkerStep Step, int From, const std::vector<int>& Shown) const {
    const bool On = Step == TMarkerStep::PageOn || Step == TMarkerStep::NextPower ||
                    Step == TMarkerStep::NextPeak;
    if (Step == TMarkerStep::PageBack || Step == TMarkerStep::PageOn) {
        return MarkerJumps::PageFrom(On, From, Shown);
    }
    const bool Powers = Step == TMarkerStep::PreviousPower || Step == TMarkerStep::NextPower;
    return MarkerJumps::NextByN(*Model, On, From,
                                Powers ? MarkerJumps::PowerRows(*Model, Shown)
                                       : MarkerJumps::PeaksAmong(*Model, Shown));
}

TChartReadout::TMarkerRows TChartReadout::KeyPressed() {
    emit MarkerKeyPressed();
    // The sizes drawn on the marker's curve only: a view may leave some out,
    // and a play draw n·log2 n's curve alone.
    const TGrowthColumn On = MarkedOn();
    TMarkerRows Drawn{On, DrawnRows(On)};
    if (Drawn.Rows.empty() && Model->Count() == 0) {
        Teller->Announce(GrowthSummary({}));
    }
    return Drawn;
}

void TChartReadout::StepMarker(TMarkerStep Step) {
    const TMarkerRows Drawn = KeyPressed();
    const TGrowthColumn On = Drawn.On;
    const std::vector<int>& Rows = Drawn.Rows;
    if (Rows.empty()) {
        return;
    }
    const std::optional<int> MarkerAt = Marker();
    std::optional<int> To;
    // A peak key with no peak left on its side leaves the marker, and says so.
    std::optional<QString> NoPeak;
    switch (Step) {
    case TMarkerStep::Previous:
    case TMarkerStep::Next:
        To = MarkerJumps::StepAmong(Step == TMarkerStep::Next, MarkerAt, Rows);
        break;
    case TMarkerStep::First:
        To = InView(Rows).front();
        break;
    case TMarkerStep::Last:
        To = InView(Rows).back();
        break;
    default: {
        // A jump goes among the sizes in view; the first puts the marker on
        // the first of them, as a step does.
        const std::vector<int> Shown = InView(Rows);
        if (!MarkerAt || !Model->Shown(*MarkerAt, On)) {
            To = Shown.front();
        } else {
            To = JumpTo(Step, *MarkerAt, Shown);
            if (*To == *MarkerAt && Step == TMarkerStep::NextPeak) {
                NoPeak = tr("No further peak");
            } else if (*To == *MarkerAt && Step == TMarkerStep::PreviousPeak) {
                NoPeak = tr("No earlier peak");
            }
        }
        break;
    }
    }
    MoveMarker(*To, TMarkerMove::Told, On);
    if (NoPeak) {
        Teller->Announce(*NoPeak);
    }
    emit MarkerStepped(Model->Row(*To).N);
}

void TChartReadout::GoTo() {
    const TMarkerRows Drawn = KeyPressed();
    const TGrowthColumn On = Drawn.On;
    const std::vector<int>& Rows = Drawn.Rows;
    if (Rows.empty()) {
        return;
    }
    const auto RowOf = [this](const std::vector<int>& Among, int N) -> std::optional<int> {
        const auto Found =
            std::find_if(Among.begin(), Among.end(), [&](int K) { return Model->Row(K).N == N; });
        return Found != Among.end() ? std::optional(*Found) : std::nullopt;
    };
    auto* Dialog = new TGoToDialog(
        Chart, static_cast<int>(std::ceil(Model->Row(Rows.front()).N)),
        static_cast<int>(std::floor(Model->Row(Rows.back()).N)),
        [RowOf, Rows](int N) { return RowOf(Rows, N).has_value(); }, Teller);
    std::optional<int> Chosen;
    connect(Dialog, &QDialog::accepted, Dialog, [Dialog, &Chosen] { Chosen = Dialog->Chosen(); });
    const QPointer<TChartReadout> Alive(this);
    if (ExecAndDelete(Dialog) != QDialog::Accepted || Alive.isNull() || !Chosen) {
        return;
    }
    // The rows as they are now: a sweep may have gone on meanwhile.
    const std::optional<int> To = RowOf(DrawnRows(On), *Chosen);
    if (!To) {
        return;
    }
    BringIntoView(*To, On);
    MoveMarker(*To, TMarkerMove::Told, On);
    emit MarkerStepped(Model->Row(*To).N);
}

// Keeps the view's size, and centres the point within the fitted view on each
// axis where it is out of view.
void TChartReadout::BringIntoView(int Row, TGrowthColumn On) {
    const std::optional<QPointF> At = Model->Shown(Row, On);
    if (!At) {
        return;
    }
    const QRectF Whole = Chart->FittedView();
    const auto Centre = [](QValueAxis* Axis, double Value, double Low, double High) {
        if (Value >= Axis->min() && Value <= Axis->max()) {
            return;
        }
        const double Span = Axis->max() - Axis->min();
        const double Min = std::clamp(Value - Span / 2.0, Low, std::max(Low, High - Span));
        Axis->setRange(Min, Min + Span);
    };
    Centre(Chart->AxisX(), At->x(), Whole.left(), Whole.right());
    Centre(Chart->AxisY(), At->y(), Whole.top(), Whole.bottom());
}

void TChartReadout::MoveMarker(int Index, TMarkerMove Move, TGrowthColumn On) {
    Mark(Index, On);
    if (Move == TMarkerMove::Told) {
        emit MarkerTold(std::exchange(MovedUntold, false));
    } else {
        MovedUntold = true;
    }
    // One read-out at a time: the keyboard's puts the mouse's away.
    QToolTip::hideText();
    Chart->ShowReadout(ReadoutText(Model->Curves(), Model->CurveRow(Index)));
}

void TChartReadout::MarkMoves() {
    if (const std::optional<int> Row = Marker()) {
        Mark(*Row, TGrowthColumn::Moves);
    }
}

// The range of n now in view, in whole numbers, as n counts elements; on the
// log scale too, whose axis runs in log2 n.
void TChartReadout::TellRange() const {
    const QValueAxis* X = Chart->AxisX();
    // On the log scale an axis from 3 to 10 is told as "n 8 to 1024". Rounding also evens out
    // small errors from turning x back into n.
    Teller->Announce(tr("n %1 to %2")
                         .arg(std::llround(Drawing->NOfDrawnX(X->min())))
                         .arg(std::llround(Drawing->NOfDrawnX(X->max()))));
}
