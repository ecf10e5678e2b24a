// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormDriver.h"
#include "MergeSort.h"
#include "RowPaints.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

using namespace FormDriver;

namespace {

std::vector<double> Xs(const TLineSeries* Series) {
    std::vector<double> Result;
    for (const QPointF& P : Points(Series)) {
        Result.push_back(P.x());
    }
    return Result;
}

std::vector<double> Ys(const TLineSeries* Series) {
    std::vector<double> Result;
    for (const QPointF& P : Points(Series)) {
        Result.push_back(P.y());
    }
    return Result;
}

// Runs Action once, when the sweep adds its green point for size V.
void AtStep(TForm1& Form, int V, QObject* Context, std::function<void()> Action) {
    QObject::connect(Form.Series2, &TLineSeries::PointAdded, Context,
                     [&Form, V, Action = std::move(Action), Done = false](int Index) mutable {
                         if (!Done && Form.Series2->Point(Index).x() == V) {
                             Done = true;
                             Action();
                         }
                     });
}

// A window whose sweep fails in its third step, where an error escapes the
// step's own work (running out of memory, say).
class TFailingForm : public TForm1 {
protected:
    void AddSweepPoints(std::int32_t V) override {
        TForm1::AddSweepPoints(V);
        if (V == 3) {
            throw std::runtime_error("chart failed");
        }
    }
};

// Notes, at each row the lists paint while a sweep runs (the wait cursor
// shows), any list whose painted rows are not its latest values.
class TPaintWatch {
public:
    explicit TPaintWatch(std::initializer_list<TListBox*> Watched) {
        for (TListBox* List : Watched) {
            Delegates.emplace_back(new TRowPaints(List, [this, List](const QModelIndex& Row) {
                if (QApplication::overrideCursor() == nullptr) {
                    return;
                }
                ++Paints;
                if (Row.model()->rowCount() != List->Count() ||
                    Row.data().toString() != List->Line(Row.row())) {
                    Stale.append(QStringLiteral("%1: %2 rows of %3")
                                     .arg(List->objectName())
                                     .arg(Row.model()->rowCount())
                                     .arg(List->Count()));
                }
            }));
        }
    }
    ~TPaintWatch() {
        for (const QPointer<TRowPaints>& Delegate : Delegates) {
            delete Delegate.data();
        }
    }
    TPaintWatch(const TPaintWatch&) = delete;
    TPaintWatch& operator=(const TPaintWatch&) = delete;

    int Paints = 0;
    QStringList Stale;

private:
    std::vector<QPointer<TRowPaints>> Delegates; // owned by their lists
};

double Largest(const std::vector<double>& Values) {
    return Values.empty() ? 0.0 : *std::max_element(Values.begin(), Values.end());
}

} // namespace

class TSweepTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;

private slots:
    void init() {
        Form = OpenForm();
        QVERIFY(Form);
    }
    void cleanup() {
        Form.reset();
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void sweepToTenPlotsTheExpectedPoints() {
        Click(Form->Button3);

        QCOMPARE(Xs(Form->Series1), std::vector<double>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(Xs(Form->Series2), Xs(Form->Series1));
        const std::vector<double> Red{0.0,
                                      2.0,
                                      4.754887502163468,
                                      8.0,
                                      11.60964047443681,
                                      15.509775004326936,
                                      19.651484454403228,
                                      24.0,
                                      28.52932501298081,
                                      33.219280948873624};
        QCOMPARE(Ys(Form->Series1), Red); // exact: every bit of each double
        QCOMPARE(Ys(Form->Series2), std::vector<double>({0, 2, 5, 8, 12, 16, 20, 24, 29, 34}));

        QCOMPARE(Form->seElCount->text(), QStringLiteral("10"));
        QCOMPARE(Form->MoveCount, 34);
        QCOMPARE(Form->ListBox1->Count(), 10);
        std::vector<int> Last = Numbers(Form->ListBox1);
        std::sort(Last.begin(), Last.end());
        QCOMPARE(Numbers(Form->ListBox2), Last);
        QCOMPARE(Form->Series3->Count() + Form->Series4->Count(), 0);
    }

    // The field admits counts up to 1000000; the arrays hold 1000 values.
    void sweepIsBoundedByTheArrays() {
        TypeCount(*Form, QStringLiteral("1000000"));
        Click(Form->Button3);

        QCOMPARE(Form->Series1->Count(), 1000);
        QCOMPARE(Form->Series2->Count(), 1000);
        QCOMPARE(Form->seElCount->text(), QStringLiteral("1000"));
        QCOMPARE(Form->Series1->Points().back(), QPointF(1000, 9965.784284662088));
        QCOMPARE(Form->Series1->Points().back().y(), 9965.784284662088);
        QCOMPARE(Form->Series2->Points().back().y(), 9976.0);
        QCOMPARE(Form->MoveCount, 9976);
        QCOMPARE(Form->ListBox1->Count(), 1000);
        QCOMPARE(Form->ListBox2->Count(), 1000);

        const std::vector<double> Red = Ys(Form->Series1);
        const std::vector<double> Green = Ys(Form->Series2);
        for (std::size_t K = 0; K < Green.size(); ++K) {
            const auto V = static_cast<std::int64_t>(K + 1);
            QCOMPARE(Green[K], static_cast<double>(ClosedFormMoveCount(V)));
            if ((V & (V - 1)) == 0) {
                QCOMPARE(Green[K], Red[K]);
            } else if (V >= 3) {
                QVERIFY2(Green[K] > Red[K], qPrintable(QStringLiteral("n = %1").arg(V)));
            }
        }

        // Once the last points are drawn, the axes fit them, to round bounds.
        QTRY_COMPARE(Form->Chart1->AxisX()->max(), 1000.0);
        QTRY_COMPARE(Form->Chart1->AxisY()->max(), 10000.0);

        // A second, smaller sweep leaves only its own points, and the same green curve.
        TypeCount(*Form, QStringLiteral("300"));
        Click(Form->Button3);
        QCOMPARE(Form->Series2->Count(), 300);
        QVERIFY(std::equal(Green.begin(), Green.begin() + 300, Ys(Form->Series2).begin()));
        QTRY_COMPARE(Form->Chart1->AxisX()->max(), 300.0);
        QTRY_COMPARE(Form->Chart1->AxisY()->max(), 2500.0);
    }

    // The chart takes in the points once a frame, just before it is painted; at
    // every frame from n = 10 on, the curves fill most of each axis.
    void axesFollowTheCurvesFrameByFrame() {
        int AxisChanges = 0;
        connect(Form->Chart1->AxisX(), &QValueAxis::rangeChanged, this, [&] { ++AxisChanges; });
        int Frames = 0;
        QStringList Unfilled;
        connect(Form->Series2, &TLineSeries::Shown, this, [&] {
            ++Frames;
            const double MaxX = Largest(Xs(Form->Series2));
            const double MaxY = Largest(Ys(Form->Series2));
            const QValueAxis* X = Form->Chart1->AxisX();
            const QValueAxis* Y = Form->Chart1->AxisY();
            if (MaxX >= 10 && (MaxX < 0.8 * X->max() || MaxY < 0.8 * Y->max())) {
                Unfilled.append(QStringLiteral("%1 of %2, %3 of %4")
                                    .arg(MaxX)
                                    .arg(X->max())
                                    .arg(MaxY)
                                    .arg(Y->max()));
            }
        });
        TypeCount(*Form, QStringLiteral("1000"));
        Click(Form->Button3);
        QCOMPARE(Unfilled, QStringList());
        QVERIFY(Frames > 0);
        QVERIFY2(AxisChanges <= Frames,
                 qPrintable(QStringLiteral("%1 > %2").arg(AxisChanges).arg(Frames)));
    }

    // Whenever a list paints during a sweep, it shows the latest step's values,
    // laid out: as many rows as the list holds, the top one where it belongs.
    void listsPaintTheirLinesMidSweep() {
        TypeCount(*Form, QStringLiteral("300"));
        TPaintWatch Watch({Form->ListBox1, Form->ListBox2});
        Click(Form->Button3);
        QVERIFY(Watch.Paints > 0);
        QVERIFY2(Watch.Stale.isEmpty(), qPrintable(Watch.Stale.join(QStringLiteral("; "))));
    }

    void noStepsForCountsBelowOne() {
        Click(Form->Button3);
        TypeCount(*Form, QStringLiteral("0"));
        Form->Button3->click(); // from code: the field keeps its text
        QCOMPARE(Form->Series1->Count(), 0);
        QCOMPARE(Form->Series2->Count(), 0);
        QTRY_COMPARE(Form->Chart1->AxisX()->max(), TChart::InitialAxisMax);
    }

    void waitCursorShowsDuringTheSweepOnly() {
        std::vector<int> Shapes;
        connect(Form->Series2, &TLineSeries::PointAdded, this, [&Shapes] {
            const QCursor* Cursor = QApplication::overrideCursor();
            Shapes.push_back(Cursor != nullptr ? Cursor->shape() : -1);
        });
        Click(Form->Button3);
        QCOMPARE(Shapes, std::vector<int>(10, Qt::WaitCursor));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // A click on Button3 while a sweep runs is handled between two of its steps
    // and runs a whole sweep of its own; the outer one then goes on, adding its
    // remaining points in their sorted places.
    void nestedSweepRunsInsideTheOuterOne() {
        std::vector<int> CursorDepth;
        AtStep(*Form, 4, this, [this, &CursorDepth] {
            QTimer::singleShot(0, Form.get(), [this, &CursorDepth] {
                TypeCount(*Form, QStringLiteral("8"));
                AtStep(*Form, 8, this, [&CursorDepth] {
                    // The inner sweep's cursor sits on the outer one's.
                    QApplication::restoreOverrideCursor();
                    CursorDepth.push_back(QApplication::overrideCursor() != nullptr ? 1 : 0);
                    QApplication::setOverrideCursor(Qt::WaitCursor);
                });
                Click(Form->Button3);
            });
        });
        Click(Form->Button3);

        // Inner: 1..8 into emptied series; outer: its steps 5..10 after them.
        const std::vector<double> X{1, 2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 10};
        QCOMPARE(Xs(Form->Series1), X);
        QCOMPARE(Xs(Form->Series2), X);
        QCOMPARE(Ys(Form->Series2),
                 std::vector<double>({0, 2, 5, 8, 12, 12, 16, 16, 20, 20, 24, 24, 29, 34}));
        QCOMPARE(CursorDepth, std::vector<int>{1});
        QCOMPARE(Form->seElCount->text(), QStringLiteral("10"));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void closingTheWindowEndsTheSweep() {
        TypeCount(*Form, QStringLiteral("1000"));
        AtStep(*Form, 5, this,
               [this] { QTimer::singleShot(0, Form.get(), [this] { Form->close(); }); });
        Click(Form->Button3);
        QCOMPARE(Form->Series2->Count(), 5);
        QVERIFY(!Form->isVisible());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Deleted, not just closed, while its sweep processes events: the sweep
    // stops without touching the window again.
    void deletingTheWindowEndsTheSweep() {
        TypeCount(*Form, QStringLiteral("1000"));
        TForm1* Window = Form.release();
        AtStep(*Window, 5, this,
               [Window] { QTimer::singleShot(0, Window, [Window] { Window->deleteLater(); }); });
        int Steps = 0;
        connect(Window->Series2, &TLineSeries::PointAdded, this, [&Steps] { ++Steps; });
        QPointer<TForm1> Watch(Window);
        Click(Window->Button3);
        QVERIFY(Watch.isNull());
        QVERIFY2(Steps <= 6, qPrintable(QString::number(Steps)));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        Form = OpenForm();
    }

    void errorInsideAStepIsShownAndTheCursorComesBack() {
        Form.reset();
        Form = OpenForm<TFailingForm>();
        QVERIFY(Form);
        QString Shown;
        const auto Box = AnswerDialog<QMessageBox>([&Shown](QMessageBox* B) {
            Shown = B->text();
            B->accept();
        });
        Click(Form->Button3);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(Form->Series2->Count(), 3);
        QTRY_COMPARE(Shown, QStringLiteral("chart failed"));

        // The sweep stopped in its third step, with the field showing 3; the
        // window goes on working.
        QCOMPARE(Form->seElCount->text(), QStringLiteral("3"));
        Click(Form->Button1);
        QCOMPARE(Form->ListBox1->Count(), 3);
    }
};

QTEST_MAIN(TSweepTest)
#include "SweepTest.moc"
