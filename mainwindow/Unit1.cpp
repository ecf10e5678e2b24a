// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "AboutBox.h"
#include "ChartCaption.h"
#include "CountNote.h"
#include "DesignLayout.h"
#include "FocusFrame.h"
#include "GrowthCurves.h"
#include "GrowthModel.h"
#include "HandlerGuard.h"
#include "MergeSort.h"
#include "ReadablePalette.h"
#include "SweepState.h"
#include "TAnnouncer.h"
#include "TChart.h"
#include "TChartAccessible.h"
#include "TChartPlayer.h"
#include "TTallButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

TForm1* Form1 = nullptr;

namespace {

// Shows the wait cursor for as long as it lives, and gives back whatever cursor
// it found, on every way out of the scope.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The curves lie a pixel apart or on each other, and a reader may not tell
// its colours: the reference is drawn in wide dashes, under the measured
// curve's solid line and once more over it, so that both show where they meet.
TLineSeries* AddReferenceSeries(TChart* Chart) {
    return Chart->AddSeries(TForm1::tr("n·log2 n"), ReferenceCurveColour(),
                            TLineSeries::TStroke::WideDashes);
}

TLineSeries* AddMovesSeries(TChart* Chart) {
    return Chart->AddSeries(TForm1::tr("moves"), MovesCurveColour());
}

QPushButton* MakeButton(QWidget* Parent, const QString& Caption) {
    // Button3 is narrower than its caption: the caption runs along its height.
    auto* Button = new TTallButton(Caption, Parent);
    // Its focus in a frame that stands out from the face, light or dark.
    Button->setStyle(new TFocusFrameStyle(Button));
    return Button;
}

// The separator before "About sortgrowth" in the chart's and the lists' menus.
QAction* NewSeparator(QObject* Owner) {
    auto* Separator = new QAction(Owner);
    Separator->setSeparator(true);
    return Separator;
}

} // namespace

TForm1::TForm1(QWidget* Parent)
    : QWidget(Parent), Pacer(new TPacer(this)), Announcer(new TAnnouncer(this)),
      Button1(MakeButton(this, QStringLiteral("Button1"))),
      Button2(MakeButton(this, QStringLiteral("Button2"))), ListBox1(new TListBox(this, Pacer)),
      ListBox2(new TListBox(this, Pacer)), seElCount(new TSpinEdit(this, Pacer)),
      Chart1(new TChart(this, Pacer)), Series1(AddReferenceSeries(Chart1)),
      Series2(AddMovesSeries(Chart1)), Button3(MakeButton(this, QStringLiteral("Button3"))),
      Chart2(new TChart(this, Pacer)), Series3(AddReferenceSeries(Chart2)),
      Series4(AddMovesSeries(Chart2)), HelpEntry(MakeHelpAction(this, [this] { return Help(); })),
      AboutEntry(MakeAboutAction(this)), Chart2Data(new TGrowthModel(Series3, Series4, Chart2)),
      Layout(this, Scale,
             {Button1, Button2, ListBox1, ListBox2, seElCount, Chart1, Button3, Chart2}),
      Placement(this, DesignPosition, DesignOuterSize, Controls()) {
    if (Form1 == nullptr) {
        Form1 = this;
    }
    InstallAccessibility();   // before any screen reader asks, where main() did not
    MendApplicationPalette(); // where main() did not
    SetupChart1Tools();
    SetupWindow();
    SetupControls();
    WireHandlers();
    SetupMenus();
    SetupPresentation();
    AddKeys();
    DescribeControls();
    ApplyScale();
    connect(Scale, &TDesignScale::Changed, this, &TForm1::ApplyScale);
    // A new application font clears the tooltips' own (QApplication::setFont).
    connect(Scale, &TDesignScale::ApplicationFontChanged, this, [this] { Layout.ApplyTipFont(); });
    Placement.Place();
}

// The chart's tools come first, so that they see the chart's signals and
// events before the window does.
void TForm1::SetupChart1Tools() {
    Presentation = new TPresentation(this, Chart1, Announcer, &Placement);
    Chart1Growth =
        new TGrowthChart(Chart1, Series1, Series2, Announcer,
                         {Presentation->PresentAction(), NewSeparator(this), HelpEntry, AboutEntry},
                         {&Presentation->KeyTable()});
}

void TForm1::SetupWindow() {
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Named as designed, for accessibility tools, style sheets and findChild.
    const std::array<std::pair<QObject*, const char*>, 12> Names{{{Button1, "Button1"},
                                                                  {Button2, "Button2"},
                                                                  {ListBox1, "ListBox1"},
                                                                  {ListBox2, "ListBox2"},
                                                                  {seElCount, "seElCount"},
                                                                  {Chart1, "Chart1"},
                                                                  {Series1, "Series1"},
                                                                  {Series2, "Series2"},
                                                                  {Button3, "Button3"},
                                                                  {Chart2, "Chart2"},
                                                                  {Series3, "Series3"},
                                                                  {Series4, "Series4"}}};
    for (const auto& [Control, Name] : Names) {
        Control->setObjectName(QLatin1String(Name));
    }
    setObjectName(QStringLiteral("Form1"));
}

void TForm1::SetupControls() {
    seElCount->MinValue = 1;
    seElCount->MaxValue = 1000000;
    seElCount->Increment = 1;
    seElCount->SetValue(10);
    Chart1->SetWholeX(true); // n counts elements
    // Chart1 takes the focus for its marker and keys; Chart2, which stays
    // empty, is left out of the Tab order.
    Chart1->setFocusPolicy(Qt::StrongFocus);
    Chart1->AxisX()->setTitleText(tr("n"));
    Chart1->AxisY()->setTitleText(tr("moves"));
    // Where the controls scroll, the chart comes whole into view as it takes
    // the focus (after the scroll area has brought in what it brings), and
    // its marker, which a replay moves with its playhead, stays in view.
    connect(Chart1, &TChart::FocusEntered, this,
            [this] { QTimer::singleShot(0, Chart1, [this] { Placement.BringIntoView(Chart1); }); });
    connect(Chart1, &TChart::MarkerChanged, this, [this] {
        if (Chart1->MarkedPoint()) {
            Placement.BringIntoView(
                Chart1, Chart1->viewport()->mapTo(Chart1, Chart1->MarkerPos().toPoint()));
        }
    });
}

void TForm1::WireHandlers() {
    WireHandler(Button1, &TForm1::Button1Click,
                [this] { return tr("%n random values", nullptr, ListBox1->Count()); });
    WireHandler(Button2, &TForm1::Button2Click,
                [this] { return tr("%n values sorted", nullptr, ListBox2->Count()); });
    WireHandler(Button3, &TForm1::Button3Click, [this] {
        return SweepDoneText(Chart1Growth->Data()->Curves(), Chart1Growth->Data()->AllCurveRows());
    });
}

void TForm1::SetupMenus() {
    QAction* const AboutSeparator = NewSeparator(this);
    for (TListBox* List : {ListBox1, ListBox2}) {
        List->AddMenuActions({AboutSeparator, HelpEntry, AboutEntry});
    }
}

// Presented, the chart draws for the screen; back, as designed. Escape with
// no play to stop goes back too.
void TForm1::SetupPresentation() {
    connect(Presentation, &TPresentation::Entering, this,
            [this](double Larger) { Layout.DrawChartLarger(Larger); });
    connect(Presentation, &TPresentation::Left, this, [this] { Layout.DrawChartLarger(1.0); });
    connect(Chart1Growth->Player(), &TChartPlayer::IdleEscape, Presentation, &TPresentation::Leave);
}

void TForm1::ApplyScale() {
    // The layout is the window's: a presentation ends first.
    Presentation->Leave();
    Layout.Apply();
    Presentation->PlaceInWindow(Layout.ChartPlace());
    Placement.Rescaled(Scale->Scaled(DesignOuterSize));
}

THelpWindow* TForm1::Help() {
    if (HelpWindow == nullptr) {
        // The tables as they stand once the window is made: every row of
        // each, so that the help leaves no key out.
        HelpWindow = new THelpWindow(this,
                                     {{tr("Keys on the chart"), Chart1Growth->KeyTables()},
                                      {tr("Keys in the lists"), {&ListBox1->KeyTable()}},
                                      {tr("Keys in the window"), {&Keys, &seElCount->KeyTable()}}},
                                     CurveReadings(Chart1Growth->Data()->Curves()),
                                     GrowthTerms(*Chart1Growth->Data(), TCurveNaming::Spoken));
    }
    return HelpWindow;
}

void TForm1::WireHandler(QPushButton* Button, void (TForm1::*Handler)(),
                         std::function<QString()> Told) {
    connect(Button, &QPushButton::clicked, this, [this, Handler, Told = std::move(Told)] {
        TPacer* const ViewPacer = Pacer;
        const QPointer<TForm1> Alive(this); // a sweep may see the window deleted
        // Read as the handler reads it, before a sweep writes the field.
        const std::optional<QString> Note = TCountNote::Of(seElCount);
        {
            const TPacer::THandlerScope Running(ViewPacer); // the views catch up as it ends
            RunGuarded(this, [this, Handler] { (this->*Handler)(); });
        }
        if (!Alive.isNull() && !Chart1Growth->Sweep().Running() && !Closed) {
            const QString Text = Told();
            if (Note) {
                // Once what the handler left has been laid out: a chart's new
                // axis items take its scene's focus, which closes any tooltip.
                QMetaObject::invokeMethod(
                    this, [this, Shown = *Note] { TCountNote::Show(seElCount, Shown); },
                    Qt::QueuedConnection);
            }
            Announcer->Announce(Note ? TCountNote::Joined(Text, *Note) : Text);
        }
    });
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::Button1Click() {
    FillRandom(GetElCount());
    ShowArray(ListBox1, InputValues);
}

void TForm1::Button2Click() {
    TValueArray W = InputValues;
    MoveCount = MergeSort(1, GetElCount(), W, W);
    ShowArray(ListBox2, SortedValues);
}

void TForm1::Button3Click() {
    const TWaitCursor WaitCursor;
    // The window may be deleted while events are processed, not only closed.
    const QPointer<TForm1> Alive(this);
    Chart1Growth->Sweep().Started();
    const auto Ended = qScopeGuard([this, &Alive] {
        if (!Alive.isNull()) {
            Chart1Growth->Sweep().Ended();
        }
    });
    Series1->Clear();
    Series2->Clear();
    // The arrays hold no more than MaxElements values, so neither can a sweep.
    const std::int32_t N = std::min(GetElCount(), MaxElements);
    for (std::int32_t V = 1; V <= N; ++V) {
        // Repaints and user input (including a nested sweep) happen here.
        QCoreApplication::processEvents();
        if (Alive.isNull() || Closed) {
            break;
        }
        seElCount->SetValue(V);
        Chart1Growth->Sweep().SteppedTo(V);
        Button1->click();
        Button2->click();
        AddSweepPoints(V);
    }
}

void TForm1::AddSweepPoints(std::int32_t V) {
    const double L = LogToBase(V, 2.0);
    Series1->AddXY(V, V * L);
    Series2->AddXY(V, MoveCount);
}

void TForm1::ShowArray(TListBox* ListBox, TValueArray Values) {
    const auto N = static_cast<std::size_t>(ClampElCount(GetElCount()));
    ListBox->SetValues(std::span<const std::int32_t>(Values.Slots).first(N));
}

void TForm1::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    Closed = false;
    Placement.Shown();
}

void TForm1::moveEvent(QMoveEvent* Event) {
    QWidget::moveEvent(Event);
    Placement.Moved();
}

void TForm1::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    Placement.Resized();
}

void TForm1::closeEvent(QCloseEvent* Event) {
    Presentation->Leave(); // a window closed while presenting opens again as designed
    QWidget::closeEvent(Event);
    Closed = Event->isAccepted();
    if (Closed) {
        Chart1Growth->Player()->Stop();
    }
}

TDesignControls TForm1::Controls() const {
    return {Button1, Button2, ListBox1, ListBox2, seElCount, Chart1, Button3, Chart2};
}

std::int32_t GetElCount() {
    return Form1->seElCount->Value();
}

double LogToBase(double X, double Base) {
    return static_cast<double>(std::log(static_cast<long double>(X)) /
                               std::log(static_cast<long double>(Base)));
}
