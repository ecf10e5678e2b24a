// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "AboutBox.h"
#include "FocusFrame.h"
#include "HandlerGuard.h"
#include "MergeSort.h"
#include "TChartAccessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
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

// The reference curve in red, the measured one in the dark green of a web-safe
// "green" (0, 128, 0), as the chart's design has them.
const QColor ReferenceColor(Qt::red);
const QColor MovesColor(0, 128, 0);

// The curves lie a pixel apart or on each other, and a reader may not tell
// red from green: the reference is drawn in wide dashes under the measured
// curve's solid line, so that both show where they meet.
TLineSeries* AddReferenceSeries(TChart* Chart) {
    return Chart->AddSeries(TForm1::tr("n·log2 n"), ReferenceColor,
                            TLineSeries::TStroke::WideDashes);
}

TLineSeries* AddMovesSeries(TChart* Chart) {
    return Chart->AddSeries(TForm1::tr("moves"), MovesColor);
}

// The design's font size, and the least size of any text where the window
// is scaled by at least ScaleWithTextFloor (at scale 1 the design's Button3
// and count field force smaller ones).
constexpr double DesignPoints = 8.0;
// Chart1's place at 96 dpi, as designed.
constexpr QRect Chart1Designed(392, 56, 457, 313);
constexpr double MinTextPoints = 8.0;
constexpr double ScaleWithTextFloor = 1.25;

// Gives Control Base, shrunk until Text is at most Room pixels wide, but not
// below Floor points; at the floor, the letters are set closer until it fits.
// Text that fits already keeps Base. Advances scale with the size and the
// spacing, so each try aims at the width at once. (A narrower stretch would
// look better, but matching one makes fontconfig load half a megabyte more.)
void FitFont(QWidget* Control, const QFont& Base, const QString& Text, int Room, double Floor) {
    QFont Font = Base;
    const auto Width = [&] { return QFontMetrics(Font).horizontalAdvance(Text); };
    int Wide = Width();
    for (int Try = 0; Try < 4 && Wide > Room && Room > 0 && Font.pointSizeF() > Floor; ++Try) {
        Font.setPointSizeF(std::max(Floor, Font.pointSizeF() * (Room - 0.5) / Wide));
        Wide = Width();
    }
    double Spacing = 100.0;
    for (int Try = 0; Try < 4 && Wide > Room && Room > 0; ++Try) {
        Spacing *= (Room - 0.5) / Wide;
        Font.setLetterSpacing(QFont::PercentageSpacing, Spacing);
        Wide = Width();
    }
    Control->setFont(Font);
}

// Room for a button's caption between the style's frame and margins.
int CaptionRoom(const QPushButton* Button) {
    const QStyle* Style = Button->style();
    return Button->width() - 2 * Style->pixelMetric(QStyle::PM_DefaultFrameWidth) -
           Style->pixelMetric(QStyle::PM_ButtonMargin);
}

QPushButton* MakeButton(QWidget* Parent, const QString& Caption) {
    auto* Button = new QPushButton(Caption, Parent);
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

// The window is a frame to a screen reader, not a filler inside one.
QAccessibleInterface* MakeWindowAccessible(const QString& ClassName, QObject* Object) {
    auto* Window = qobject_cast<TForm1*>(Object);
    return ClassName == QLatin1String("TForm1") && Window != nullptr
               ? new QAccessibleWidget(Window, QAccessible::Window)
               : nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool Installed = [] {
        QAccessible::installFactory(&MakeWindowAccessible);
        TSpinEdit::InstallAccessibility();
        InstallChartAccessibility();
        TAnnouncer::InstallAccessibility();
        return true;
    }();
    (void)Installed;
}

TForm1::TForm1(QWidget* Parent)
    : QWidget(Parent), Pacer(new TPacer(this)), Announcer(new TAnnouncer(this)),
      Button1(MakeButton(this, QStringLiteral("Button1"))),
      Button2(MakeButton(this, QStringLiteral("Button2"))), ListBox1(new TListBox(this, Pacer)),
      ListBox2(new TListBox(this, Pacer)), seElCount(new TSpinEdit(this, Pacer)),
      Chart1(new TChart(this, Pacer)), Series1(AddReferenceSeries(Chart1)),
      Series2(AddMovesSeries(Chart1)), Button3(MakeButton(this, QStringLiteral("Button3"))),
      Chart2(new TChart(this, Pacer)), Series3(AddReferenceSeries(Chart2)),
      Series4(AddMovesSeries(Chart2)), HelpEntry(MakeHelpAction(this, [this] { return Help(); })),
      AboutEntry(MakeAboutAction(this)), Presentation(new TPresentation(this, Chart1, Announcer)),
      Chart1Growth(new TGrowthChart(
          Chart1, Series1, Series2, Announcer,
          {Presentation->PresentAction(), NewSeparator(this), HelpEntry, AboutEntry})),
      Chart2Data(new TGrowthModel(Series3, Series4, Chart2)),
      Placement(this, DesignPosition, DesignOuterSize, Controls()) {
    if (Form1 == nullptr) {
        Form1 = this;
    }
    InstallAccessibility(); // before any screen reader asks, where main() did not
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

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

    WireHandler(Button1, &TForm1::Button1Click,
                [this] { return tr("%n random values", nullptr, ListBox1->Count()); });
    WireHandler(Button2, &TForm1::Button2Click,
                [this] { return tr("%n values sorted", nullptr, ListBox2->Count()); });
    WireHandler(Button3, &TForm1::Button3Click,
                [this] { return SweepDoneText(Chart1Growth->Data()->AllRows()); });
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
    connect(Chart1Growth->Actions(), &TChartActions::RatioViewChanged, Announcer, [this](bool On) {
        Announcer->Announce(On ? tr("Ratio view on, moves divided by n log2 n")
                               : tr("Ratio view off, moves and n log2 n"));
    });

    QAction* const AboutSeparator = NewSeparator(this);
    for (TListBox* List : {ListBox1, ListBox2}) {
        List->AddMenuActions({AboutSeparator, HelpEntry, AboutEntry});
    }

    // Presented, the chart is alone in the window, drawn for the screen;
    // back, as designed. Escape with no play to stop goes back too.
    connect(Presentation, &TPresentation::Entering, this, [this](double Larger) {
        for (QWidget* Control : Controls()) {
            if (Control != Chart1) {
                Control->hide();
            }
        }
        if (ScrollBox1() != nullptr) {
            ScrollBox1()->hide();
        }
        Placement.HoldInWindow(Chart1);
        ShowChartLarger(Larger);
    });
    connect(Presentation, &TPresentation::Left, this, [this] {
        Placement.TakeBack(Chart1);
        for (QWidget* Control : Controls()) {
            Control->show();
        }
        if (ScrollBox1() != nullptr) {
            ScrollBox1()->show();
        }
        ShowChartLarger(1.0);
        Chart1->setGeometry(Scale->Scaled(Chart1Designed));
    });
    connect(Chart1Growth->Player(), &TChartPlayer::IdleEscape, Presentation, &TPresentation::Leave);

    DescribeControls();
    ApplyScale();
    connect(Scale, &TDesignScale::Changed, this, &TForm1::ApplyScale);
    AddZoomKeys();
    Placement.Place();
}

QFont TForm1::DesignFont(double Factor) {
    QFont Font;
    Font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("DejaVu Sans")});
    Font.setStyleHint(QFont::SansSerif);
    Font.setPointSizeF(DesignPoints * Factor);
    return Font;
}

void TForm1::ApplyScale() {
    // The layout is the window's: a presentation ends first.
    Presentation->Leave();
    const double Factor = Scale->Factor();
    const QFont Font = DesignFont(Factor);
    setFont(Font);
    Chart1->setFont(Font);
    // The controls' places at 96 dpi, as designed.
    const std::array<std::pair<QWidget*, QRect>, 8> Designed{{{Button1, {48, 72, 81, 97}},
                                                              {Button2, {232, 72, 81, 97}},
                                                              {ListBox1, {24, 208, 129, 417}},
                                                              {ListBox2, {216, 208, 113, 417}},
                                                              {seElCount, {149, 108, 68, 22}},
                                                              {Chart1, Chart1Designed},
                                                              {Button3, {880, 312, 41, 121}},
                                                              {Chart2, {392, 384, 457, 289}}}};
    for (const auto& [Control, Bounds] : Designed) {
        Control->setGeometry(Scale->Scaled(Bounds));
    }
    // Button3 is narrower than its caption in the window's font, and the count
    // field than its largest count.
    const double Floor = Factor >= ScaleWithTextFloor ? MinTextPoints : 0.0;
    FitFont(Button3, Font, Button3->text(), CaptionRoom(Button3), Floor);
    FitFont(seElCount, Font, QString::number(seElCount->MaxValue), seElCount->TextRoom(), Floor);
    // Rows as designed at scale 1; taller where the font's lines need it once scaled.
    for (TListBox* List : {ListBox1, ListBox2}) {
        List->SetRowHeight(Factor > 1.0 ? std::max(Scale->Scaled(TListBox::ItemHeight),
                                                   List->fontMetrics().height())
                                        : TListBox::ItemHeight);
    }
    for (TChart* Chart : {Chart1, Chart2}) {
        Chart->SetPenScale(Factor);
    }
    ApplyTipFont();
    Placement.Rescaled(Scale->Scaled(DesignOuterSize));
}

// Tooltips are the application's, not the window's: they take the user's
// text size from the desktop already, and the zoom from here, never below
// MinTextPoints.
void TForm1::ApplyTipFont(double Larger) {
    QFont Tip = QApplication::font();
    if (Tip.pointSizeF() <= 0) {
        return;
    }
    Tip.setPointSizeF(std::max(MinTextPoints, Tip.pointSizeF()) * Scale->ZoomPercent() / 100.0 *
                      Larger);
    if (QToolTip::font() != Tip) {
        QToolTip::setFont(Tip);
    }
}

void TForm1::ShowChartLarger(double Larger) {
    const double Factor = Scale->Factor() * Larger;
    Chart1->setFont(DesignFont(Factor));
    Chart1->SetPenScale(Factor);
    ApplyTipFont(Larger);
}

void TForm1::AddZoomKeys() {
    // + is Shift and = on some keyboards, a key of its own on others, and on
    // the keypad; on the focused chart, + and - without Ctrl zoom the chart.
    const QString Larger = tr("Ctrl plus and Ctrl minus make the whole window larger or smaller.");
    const TKeyTable Zooms{
        {{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus),
          QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         Larger,
         [this] { Scale->ZoomIn(); },
         nullptr},
        {{QKeySequence(Qt::CTRL | Qt::Key_Minus),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
         Larger,
         [this] { Scale->ZoomOut(); },
         nullptr},
        {{QKeySequence(Qt::CTRL | Qt::Key_0),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)},
         tr("Ctrl 0 sets the window back to its normal size."),
         [this] { Scale->ResetZoom(); },
         nullptr}};
    // On the whole window, not only where the focus is; the help tells them
    // with the window's other keys.
    AddKeyActions(this, Scale, Zooms, Qt::WindowShortcut);
    for (const TKeyRow& Row : Zooms) {
        Keys.push_back({Row.Keys, Row.Text, {}, nullptr});
    }
    connect(Scale, &TDesignScale::ZoomChanged, Announcer,
            [this](int Percent) { Announcer->Announce(tr("Size %1 percent").arg(Percent)); });
    // A new application font clears the tooltips' own (QApplication::setFont).
    connect(Scale, &TDesignScale::ApplicationFontChanged, this, [this] { ApplyTipFont(); });
}

THelpWindow* TForm1::Help() {
    if (HelpWindow == nullptr) {
        // The tables as they stand once the window is made: every row of
        // each, so that the help leaves no key out.
        HelpWindow = new THelpWindow(
            this, {{tr("Keys on the chart"),
                    {&Chart1Growth->Readout()->KeyTable(), &Chart1Growth->Player()->KeyTable(),
                     &Chart1Growth->Actions()->KeyTable(), &Chart1->KeyTable(),
                     &Presentation->KeyTable()}},
                   {tr("Keys in the lists"), {&ListBox1->KeyTable()}},
                   {tr("Keys in the window"), {&Keys, &seElCount->KeyTable()}}});
    }
    return HelpWindow;
}

void TForm1::WireHandler(QPushButton* Button, void (TForm1::*Handler)(),
                         std::function<QString()> Told) {
    connect(Button, &QPushButton::clicked, this, [this, Handler, Told = std::move(Told)] {
        TPacer* const ViewPacer = Pacer;
        const QPointer<TForm1> Alive(this); // a sweep may see the window deleted
        // Read as the handler reads it, before a sweep writes the field.
        const std::optional<QString> Note = CountNote();
        {
            const TPacer::THandlerScope Running(ViewPacer); // the views catch up as it ends
            RunGuarded(this, [this, Handler] { (this->*Handler)(); });
        }
        if (!Alive.isNull() && !Chart1Growth->Sweep().Running() && !Closed) {
            QString Text = Told();
            if (Note) {
                Text += QLatin1String(Text.endsWith(QLatin1Char('.')) ? " " : ". ") + *Note +
                        QLatin1Char('.');
                // Once what the handler left has been laid out: a chart's new
                // axis items take its scene's focus, which closes any tooltip.
                QMetaObject::invokeMethod(
                    this, [this, Shown = *Note] { ShowCountNote(Shown); }, Qt::QueuedConnection);
            }
            Announcer->Announce(Text);
        }
    });
}

std::optional<QString> TForm1::CountNote() const {
    const std::optional<std::int32_t> Typed = seElCount->TypedValue();
    if (!Typed) {
        return tr("A count that cannot be read counts as %1").arg(seElCount->MinValue);
    }
    if (*Typed < 1) {
        return tr("Counts below 1 give no values");
    }
    if (*Typed > MaxElements) {
        return tr("Counts above %1 are capped at %1").arg(MaxElements);
    }
    return std::nullopt;
}

// At the field, where the count was read: a tooltip, which goes as tooltips
// do, so that nothing stops the user.
void TForm1::ShowCountNote(const QString& Note) {
    QToolTip::showText(seElCount->mapToGlobal(QPoint(0, seElCount->height())), Note, seElCount);
}

// The captions are the designer's "Button1" and so on, so shortcuts, tooltips
// and accessible names say what each control is for.
void TForm1::DescribeControls() {
    // The buttons' keys press them, as a click does (the press shows); the
    // table tells them with the window's other keys.
    const QKeySequence GenerateKey(Qt::CTRL | Qt::Key_1);
    const QKeySequence SortKey(Qt::CTRL | Qt::Key_2);
    const QKeySequence SweepKey(Qt::CTRL | Qt::Key_3);
    Button1->setShortcut(GenerateKey);
    Button2->setShortcut(SortKey);
    Button3->setShortcut(SweepKey);
    // And where the chart is presented, away from the buttons: a sweep run
    // there draws there.
    Presentation->AddKeys({{{GenerateKey}, {}, [this] { Button1->animateClick(); }},
                           {{SortKey}, {}, [this] { Button2->animateClick(); }},
                           {{SweepKey}, {}, [this] { Button3->animateClick(); }}});
    Keys = {
        {{GenerateKey}, tr("Ctrl 1 makes n random values."), {}, nullptr},
        {{SortKey}, tr("Ctrl 2 sorts them and counts the moves."), {}, nullptr},
        {{SweepKey}, tr("Ctrl 3 sweeps n from 1 to the count and draws the chart."), {}, nullptr},
        {{QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Tab)},
         tr("Tab and Shift Tab move from one control to the next."),
         {},
         nullptr},
        {HelpEntry->shortcuts(),
         tr("F1 opens this help, from any part of the window."),
         {},
         nullptr}};
    Button1->setToolTip(tr("Fill with n random values (Ctrl+1)"));
    Button2->setToolTip(tr("Sort a copy and count its moves (Ctrl+2)"));
    Button3->setToolTip(
        tr("Sweep n from 1 to the count, plotting moves against n·log2 n (Ctrl+3)"));
    seElCount->setToolTip(tr("The count n; counts above 1000 are capped at 1000"));
    // What a screen reader says: in words (see SpeakableText).

    Button1->setAccessibleName(tr("Generate random values"));
    Button2->setAccessibleName(tr("Sort and count moves"));
    Button3->setAccessibleName(tr("Sweep and plot growth"));
    ListBox1->setAccessibleName(tr("Random values"));
    ListBox2->setAccessibleName(tr("Sorted values"));
    seElCount->setAccessibleName(tr("Element count"));
    Chart1->setAccessibleName(tr("Growth chart, n log2 n and moves"));
    Chart2->setAccessibleName(tr("Second chart, unused"));
    Chart2->setAccessibleDescription(
        tr("This chart stays empty. The sweep draws in the chart above."));
    // What to do to fill the chart, in it while it is empty.
    Chart1->SetEmptyCue(tr("Ctrl+3 sweeps n from 1 to the count"));
    Button1->setAccessibleDescription(tr("Fill with n random values"));
    Button2->setAccessibleDescription(tr("Sort a copy and count its moves"));
    Button3->setAccessibleDescription(
        tr("Sweep n from 1 to the count, plotting moves against n log2 n"));
    seElCount->setAccessibleDescription(tr("The count n, counts above 1000 are capped at 1000"));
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
