#include "TChartTools.h"

#include "GrowthTable.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QToolTip>

#include <algorithm>

TChartTools::TChartTools(TChart* OnChart, TLineSeries* ReferenceCurve, TLineSeries* MovesCurve)
    : QObject(OnChart), Chart(OnChart), Viewport(OnChart->viewport()), Reference(ReferenceCurve),
      Moves(MovesCurve) {
    Viewport->installEventFilter(this);
    Chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Chart, &QWidget::customContextMenuRequested, this, &TChartTools::ShowMenu);
}

bool TChartTools::Empty() const {
    return Reference->count() == 0 || Moves->count() == 0;
}

std::optional<QString> TChartTools::ReadoutAt(const QPoint& Pos) const {
    if (Empty()) {
        return std::nullopt;
    }
    QChart* View = Chart->chart();
    const QPointF ScenePos = Chart->mapToScene(Pos);
    const QPointF ChartPos = View->mapFromScene(ScenePos);
    const double X = View->mapToValue(ChartPos, Reference).x();
    // The point whose n is nearest the mouse; the points are in ascending order.
    const QList<QPointF> Red = Reference->points();
    const auto After = std::lower_bound(Red.begin(), Red.end(), X,
                                        [](const QPointF& P, double V) { return P.x() < V; });
    qsizetype Index = After - Red.begin();
    if (Index == Red.size() || (Index > 0 && X - Red[Index - 1].x() < After->x() - X)) {
        --Index;
    }
    if (Index >= Moves->count()) {
        return std::nullopt;
    }
    const QPointF RedAt = View->mapToPosition(Red[Index], Reference);
    const QPointF GreenAt = View->mapToPosition(Moves->at(static_cast<int>(Index)), Moves);
    const double Distance =
        std::min(QLineF(ChartPos, RedAt).length(), QLineF(ChartPos, GreenAt).length());
    if (Distance > NearPixels) {
        return std::nullopt;
    }
    return ReadoutText({Red[Index].x(), Red[Index].y(), Moves->at(static_cast<int>(Index)).y()});
}

bool TChartTools::eventFilter(QObject* Watched, QEvent* Event) {
    // The type first: while the chart is being destroyed its viewport still
    // receives events, and the chart may no longer be asked anything.
    if (Event->type() == QEvent::ToolTip && Watched == Viewport) {
        const auto* Help = static_cast<QHelpEvent*>(Event);
        if (const auto Text = ReadoutAt(Help->pos())) {
            QToolTip::showText(Help->globalPos(), *Text, Viewport);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QObject::eventFilter(Watched, Event);
}

void TChartTools::ShowMenu(const QPoint& Pos) {
    QMenu Menu(Chart);
    const bool HasData = !Empty();
    Menu.addAction(QStringLiteral("Copy data"), this, &TChartTools::CopyData)->setEnabled(HasData);
    Menu.addAction(QStringLiteral("Save data as CSV…"), this, &TChartTools::SaveDataAsCsv)
        ->setEnabled(HasData);
    Menu.addAction(QStringLiteral("Save image as PNG…"), this, &TChartTools::SaveImageAsPng)
        ->setEnabled(HasData);
    Menu.exec(Viewport->mapToGlobal(Pos));
}

void TChartTools::CopyData() const {
    QGuiApplication::clipboard()->setText(
        GrowthTableText(GrowthRows(*Reference, *Moves), QLatin1Char('\t')));
}

std::optional<QString> TChartTools::WriteCsv(const QString& Path) const {
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return File.errorString();
    }
    File.write(GrowthTableText(GrowthRows(*Reference, *Moves), QLatin1Char(',')).toUtf8());
    if (!File.commit()) {
        return File.errorString();
    }
    return std::nullopt;
}

std::optional<QString> TChartTools::WritePng(const QString& Path) const {
    // Drawn at the screen's pixel ratio, as the chart shows on it.
    const QPixmap Image = Chart->grab();
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly)) {
        return File.errorString();
    }
    if (!Image.save(&File, "PNG")) {
        File.cancelWriting();
        return QStringLiteral("The image could not be encoded.");
    }
    if (!File.commit()) {
        return File.errorString();
    }
    return std::nullopt;
}

void TChartTools::SaveDataAsCsv() {
    SaveAs(QStringLiteral("Save data as CSV"), QStringLiteral("sortgrowth.csv"),
           QStringLiteral("CSV files (*.csv);;All files (*)"), &TChartTools::WriteCsv);
}

void TChartTools::SaveImageAsPng() {
    SaveAs(QStringLiteral("Save image as PNG"), QStringLiteral("sortgrowth.png"),
           QStringLiteral("PNG images (*.png);;All files (*)"), &TChartTools::WritePng);
}

void TChartTools::SaveAs(const QString& Caption, const QString& DefaultName, const QString& Filter,
                         TWriter Write) {
    const QString Path = QFileDialog::getSaveFileName(Chart, Caption, DefaultName, Filter);
    if (Path.isEmpty()) {
        return; // the person cancelled
    }
    if (const auto Error = (this->*Write)(Path)) {
        Report(Path, *Error);
    }
}

void TChartTools::Report(const QString& Path, const QString& Error) const {
    QMessageBox::warning(Chart, QStringLiteral("sortgrowth"),
                         QStringLiteral("Could not save %1:\n%2").arg(Path, Error));
}
