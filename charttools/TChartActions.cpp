// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartActions.h"

#include "ChartExport.h"
#include "GrowthTexts.h"
#include "SaveDialog.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// A menu entry of Owner's that runs Slot; its text is set with the others.
template <typename TSlot> QAction* NewEntry(TChartActions* Owner, TSlot Slot) {
    // Parented to Owner, so it is deleted with it. Only a user's choice emits triggered, so
    // setChecked in Refresh does not call Slot again.
    auto* Entry = new QAction(Owner);
    QObject::connect(Entry, &QAction::triggered, Owner, Slot);
    return Entry;
}

} // namespace

TChartActions::TChartActions(TChart* OnChart, TCurveView* Curves, TGrowthModel* Growth,
                             TChartReadout* Readout, const TSweepState* Sweep, TSaveFolder* Folder)
    : QObject(OnChart), Chart(OnChart), View(Curves), Model(Growth), Marker(Readout),
      Sweeping(Sweep), SaveFolder(Folder),
      RatioViewEntry(NewEntry(this, [this] { SetRatioView(!RatioView()); })),
      LogNEntry(NewEntry(this, [this] { SetLogN(!LogN()); })),
      DataTableEntry(NewEntry(this, &TChartActions::ShowDataTable)),
      CopyDataEntry(NewEntry(this, &TChartActions::CopyData)),
      SaveCsvEntry(NewEntry(this, &TChartActions::SaveDataAsCsv)),
      SavePngEntry(NewEntry(this, &TChartActions::SaveImageAsPng)),
      SaveSvgEntry(NewEntry(this, &TChartActions::SaveImageAsSvg)),
      DataSeparator(new QAction(this)) {
    DataSeparator->setSeparator(true);
    LogNEntry->setCheckable(true);
    // On the entry, so that the menu shows the key; like the entry, it does
    // nothing while the chart has no data.
    Keys = {{{QKeySequence(Qt::CTRL | Qt::Key_T)},
             tr("Ctrl T shows the data as a table."),
             {},
             DataTableEntry}};
    AddKeyActions(Chart, this, Keys);
    // The chart fits and labels its axes as the curve view draws, read from
    // there: the ratio view is fitted about the ratio, the log scale labelled
    // at the powers of two.
    Chart->ReadScalesFrom([Curves = QPointer<const TCurveView>(Curves)] {
        return Curves.isNull() ? TDrawnScales{} : TDrawnScales{Curves->LogN(), Curves->Ratio()};
    });
    connect(Chart, &TChart::MenuAboutToShow, this, &TChartActions::Refresh);
    // The data table's key works as soon as there is data, menu or no menu.
    connect(Model, &QAbstractItemModel::rowsInserted, this, &TChartActions::EnableForData);
    connect(Model, &QAbstractItemModel::rowsRemoved, this, &TChartActions::EnableForData);
    connect(Model, &QAbstractItemModel::modelReset, this, &TChartActions::EnableForData);
    Refresh();
}

QList<QAction*> TChartActions::MenuActions(const QList<QAction*>& ViewEntries) const {
    return QList<QAction*>{Chart->ResetZoomAction(), RatioViewEntry, LogNEntry} + ViewEntries +
           QList<QAction*>{DataSeparator, DataTableEntry, CopyDataEntry,
                           SaveCsvEntry,  SavePngEntry,   SaveSvgEntry};
}

void TChartActions::Refresh() {
    RatioViewEntry->setText(RatioView() ? tr("Show moves and n log2 n")
                                        : tr("Show the ratio of moves to n log2 n"));
    LogNEntry->setText(tr("Log scale for n"));
    // Its check follows the view, whoever switched it.
    LogNEntry->setChecked(LogN());
    // While a sweep runs, the data and image entries take what it has so far.
    const auto Entry = [At = Sweeping->At()](const QString& Text) {
        return At ? tr("%1, sweep at n %2").arg(Text).arg(*At) : Text;
    };
    // The table is no snapshot: it grows with the sweep.
    DataTableEntry->setText(tr("Show data table"));
    CopyDataEntry->setText(Entry(tr("Copy data")));
    SaveCsvEntry->setText(Entry(tr("Save data as CSV…")));
    SavePngEntry->setText(Entry(tr("Save image as PNG…")));
    SaveSvgEntry->setText(Entry(tr("Save image as SVG…")));
    EnableForData();
}

void TChartActions::EnableForData() {
    const bool HasData = Model->Count() > 0;
    for (QAction* Action :
         {DataTableEntry, CopyDataEntry, SaveCsvEntry, SavePngEntry, SaveSvgEntry}) {
        Action->setEnabled(HasData);
    }
}

void TChartActions::SetRatioView(bool On) {
    if (On == View->Ratio()) {
        return;
    }
    View->SetRatio(On);
    Refresh();
    if (On) {
        PlainYTitle = Chart->AxisY()->titleText();
        Chart->AxisY()->setTitleText(tr("moves ÷ n·log2 n"));
    } else {
        Chart->AxisY()->setTitleText(PlainYTitle);
    }
    Chart->ShowNewView();
    emit RatioViewChanged(On);
}

bool TChartActions::RatioView() const {
    return View->Ratio();
}

void TChartActions::SetLogN(bool On) {
    if (On == View->LogN()) {
        return;
    }
    View->SetLogN(On);
    Refresh();
    // From the whole view: a zoom's range of x means other sizes on the
    // other scale.
    Chart->ShowNewView();
    emit LogNChanged(On);
}

bool TChartActions::LogN() const {
    return View->LogN();
}

void TChartActions::ShowDataTable() {
    if (Table.isNull()) {
        Table = new TDataTableWindow(Chart, Model, Marker, Chart->window());
        emit DataTableMade(Table);
    }
    Table->ShowActive();
}

void TChartActions::CopyData() const {
    QGuiApplication::clipboard()->setText(Model->TableText(QLatin1Char('\t')));
}

void TChartActions::SaveDataAsCsv() {
    SaveFolder->Save(
        {tr("Save data as CSV"), QStringLiteral("csv"), tr("CSV files (*.csv);;All files (*)")},
        [this](const QString& Path, qsizetype /*Filter*/) { return SaveCsv(Path, *Model); });
}

void TChartActions::SaveImageAsPng() {
    // The sizes in the filters' order; each says its pixels, those of the
    // chart as shown now (in the window or the presentation).
    constexpr std::array<TPngSize, 3> Sizes{TPngSize::AsShown, TPngSize::Twice, TPngSize::Slides};
    const auto Pixels = [this](TPngSize Size) {
        const QSize Made = PngPixels(*Chart, Size);
        return std::pair(Made.width(), Made.height());
    };
    const auto [ShownWide, ShownHigh] = Pixels(TPngSize::AsShown);
    const auto [TwiceWide, TwiceHigh] = Pixels(TPngSize::Twice);
    const QStringList Filters{
        tr("PNG image, the chart as shown, %1 × %2 pixels (*.png)").arg(ShownWide).arg(ShownHigh),
        tr("PNG image, twice as large, %1 × %2 pixels (*.png)").arg(TwiceWide).arg(TwiceHigh),
        tr("PNG image for slides, %1 × %2 pixels (*.png)")
            .arg(SlidePixels.width())
            .arg(SlidePixels.height())};
    SaveFolder->Save({tr("Save image as PNG"), QStringLiteral("png"), Filters.join(u";;")},
                     [this, Sizes](const QString& Path, qsizetype Filter) {
                         return SavePng(Path, *Chart,
                                        Sizes.at(static_cast<std::size_t>(
                                            std::clamp<qsizetype>(Filter, 0, Sizes.size() - 1))));
                     });
}

void TChartActions::SaveImageAsSvg() {
    SaveFolder->Save(
        {tr("Save image as SVG"), QStringLiteral("svg"), tr("SVG images (*.svg);;All files (*)")},
        [this](const QString& Path, qsizetype /*Filter*/) { return SaveSvg(Path, *Chart); });
}
