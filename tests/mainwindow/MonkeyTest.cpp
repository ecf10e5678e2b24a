// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random user actions on the real window, seeded and bounded, with the window's
// invariants checked after every action. Set MONKEY_SEED to replay a run and
// MONKEY_ACTIONS to change its length.
#include "FormDriver.h"
#include "MergeSort.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <random>

using namespace FormDriver;

namespace {

// Counts the monkey types: in and out of range, negative, huge, empty, junk,
// white space, digits of other scripts.
const QStringList Texts{QStringLiteral("1"),
                        QStringLiteral("2"),
                        QStringLiteral("7"),
                        QStringLiteral("10"),
                        QStringLiteral("33"),
                        QStringLiteral("500"),
                        QStringLiteral("999"),
                        QStringLiteral("1000"),
                        QStringLiteral("1001"),
                        QStringLiteral("0"),
                        QStringLiteral("-1"),
                        QStringLiteral("-5"),
                        QStringLiteral("1000000"),
                        QStringLiteral("1000001"),
                        QStringLiteral("2147483647"),
                        QStringLiteral("-2147483648"),
                        QStringLiteral("2147483648"),
                        QStringLiteral("99999999999"),
                        QStringLiteral(""),
                        QStringLiteral(" "),
                        QStringLiteral("abc"),
                        QStringLiteral("12abc"),
                        QStringLiteral("+8"),
                        QStringLiteral(" 9 "),
                        QStringLiteral("1e3"),
                        QStringLiteral("0x10"),
                        QString::fromUtf8("\u0663"),        // Arabic-Indic three
                        QString::fromUtf8("\uff15"),        // fullwidth five
                        QString::fromUtf8("\u0968\u0966")}; // Devanagari twenty

// Sweeps in this test stay short, so that a few thousand actions take seconds.
constexpr std::int32_t LongestSweep = 40;

enum class TAction {
    ClickButton1,
    ClickButton2,
    ClickButton3,
    TypeCount,
    ArrowUp,
    ArrowDown,
    ArrowButton,
    Tab,
    ClickList,
    Resize,
    Count
};

} // namespace

class TMonkeyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;
    std::mt19937 Rng;
    int SweepDepth = 0;
    int NestedActions = 0;
    QString Failure; // the first broken invariant, if any

    // Actions during sweeps draw from their own generator, so that the main
    // sequence stays the same however the sweeps' steps fall.
    std::mt19937 NestedRng;
    int Pick(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(Rng); }
    int PickNested(int Count) {
        return std::uniform_int_distribution<int>(0, Count - 1)(NestedRng);
    }

    void Fail(const QString& What) {
        if (Failure.isEmpty()) {
            Failure = What;
        }
    }

    void Act(TAction Action) {
        switch (Action) {
        case TAction::ClickButton1:
            Click(Form->Button1);
            break;
        case TAction::ClickButton2:
            Click(Form->Button2);
            break;
        case TAction::ClickButton3:
            if (GetElCount() > LongestSweep || SweepDepth >= 2) {
                TypeCount(*Form, QString::number(1 + Pick(LongestSweep)));
            }
            if (SweepDepth < 2) {
                ++SweepDepth;
                Click(Form->Button3);
                --SweepDepth;
            }
            break;
        case TAction::TypeCount:
            TypeCount(*Form, Texts[Pick(static_cast<int>(Texts.size()))]);
            break;
        case TAction::ArrowUp:
            QTest::keyClick(Form->seElCount, Qt::Key_Up);
            break;
        case TAction::ArrowDown:
            QTest::keyClick(Form->seElCount, Qt::Key_Down);
            break;
        case TAction::ArrowButton: {
            const QRect Field = Form->seElCount->rect();
            const int Y = Pick(2) == 0 ? Field.top() + 5 : Field.bottom() - 5;
            QTest::mouseClick(Form->seElCount, Qt::LeftButton, Qt::NoModifier,
                              QPoint(Field.right() - 4, Y));
            break;
        }
        case TAction::Tab:
            if (QWidget* Focus = QApplication::focusWidget()) {
                QTest::keyClick(Focus, Pick(2) == 0 ? Qt::Key_Tab : Qt::Key_Backtab);
            }
            break;
        case TAction::ClickList:
            Click(Pick(2) == 0 ? Form->ListBox1 : Form->ListBox2);
            break;
        case TAction::Resize:
            Form->resize(300 + Pick(900), 200 + Pick(700));
            break;
        case TAction::Count:
            break;
        }
    }

    void CheckInvariants(const char* After) {
        const auto Where = [After](const QString& What) {
            return QStringLiteral("after %1: %2").arg(QLatin1String(After), What);
        };
        const std::int32_t Read = GetElCount();
        // While a sweep runs, the text shown may be up to a frame behind the value.
        const bool Sweeping = QApplication::overrideCursor() != nullptr;
        if (!Sweeping && Read != TSpinEdit::ParseValue(Form->seElCount->text()).value_or(1)) {
            Fail(Where(QStringLiteral("the field reads %1 from \"%2\"")
                           .arg(Read)
                           .arg(Form->seElCount->text())));
        }
        for (const TListBox* List : {Form->ListBox1, Form->ListBox2}) {
            if (List->Count() < 0 || List->Count() > MaxElements) {
                Fail(Where(QStringLiteral("a list holds %1 lines").arg(List->Count())));
            }
        }
        const std::vector<int> Sorted = Numbers(Form->ListBox2);
        if (!std::is_sorted(Sorted.begin(), Sorted.end())) {
            Fail(Where(QStringLiteral("ListBox2 is not ascending")));
        }
        if (SweepDepth == 0 && QApplication::overrideCursor() != nullptr) {
            Fail(Where(QStringLiteral("an override cursor is left after the sweep")));
        }
        if (Form->Series3->Count() + Form->Series4->Count() != 0) {
            Fail(Where(QStringLiteral("Chart2 has points")));
        }
        for (const QPointF& P : Points(Form->Series2)) {
            if (P.y() !=
                static_cast<double>(ClosedFormMoveCount(static_cast<std::int64_t>(P.x())))) {
                Fail(Where(QStringLiteral("a green point (%1, %2) is off").arg(P.x()).arg(P.y())));
            }
        }
        const std::vector<QPointF> Red = Points(Form->Series1);
        if (!std::is_sorted(Red.begin(), Red.end(),
                            [](const QPointF& A, const QPointF& B) { return A.x() < B.x(); })) {
            Fail(Where(QStringLiteral("the red points are out of order")));
        }
    }

    // Each list must hold as many lines as the count its handler used, read
    // when the handler filled it.
    void WatchList(TListBox* List, std::int32_t& Used) {
        connect(List->model(), &QAbstractItemModel::modelReset, this,
                [&Used] { Used = ClampElCount(GetElCount()); });
    }

private slots:
    void randomActionsKeepTheWindowSound() {
        const QByteArray SeedText = qgetenv("MONKEY_SEED");
        // A fixed seed unless told otherwise, so that a failure replays as it is.
        constexpr std::uint32_t DefaultSeed = 20261216;
        const auto Seed = SeedText.isEmpty() ? DefaultSeed : SeedText.toUInt();
        const int Actions = qEnvironmentVariableIntValue("MONKEY_ACTIONS") > 0
                                ? qEnvironmentVariableIntValue("MONKEY_ACTIONS")
                                : 3000;
        qInfo("monkey seed %u (replay with MONKEY_SEED=%u), %d actions", Seed, Seed, Actions);
        Rng.seed(Seed);
        NestedRng.seed(Seed + 1);

        Form = OpenForm();
        QVERIFY(Form);
        std::int32_t Used1 = 0;
        std::int32_t Used2 = 0;
        WatchList(Form->ListBox1, Used1);
        WatchList(Form->ListBox2, Used2);

        // No handler may fail: a message box would mean one did.
        QTimer ModalWatch;
        connect(&ModalWatch, &QTimer::timeout, this, [this] {
            if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Fail(QStringLiteral("a handler failed: ") + Box->text());
                Box->accept();
            }
        });
        ModalWatch.start(20);

        // Now and then, act between two steps of a running sweep, as a person
        // clicking or typing while the wait cursor shows and the curves grow.
        QTimer DuringSweeps;
        connect(&DuringSweeps, &QTimer::timeout, this, [this] {
            const QCursor* Cursor = QApplication::overrideCursor();
            if (Cursor == nullptr || Cursor->shape() != Qt::WaitCursor) {
                return;
            }
            if (NestedActions < 200 && PickNested(8) == 0) {
                ++NestedActions;
                const auto Action =
                    static_cast<TAction>(PickNested(static_cast<int>(TAction::Count)));
                QTimer::singleShot(0, Form.get(), [this, Action] {
                    Act(Action);
                    CheckInvariants("an action during a sweep");
                });
            }
        });
        DuringSweeps.start(0);

        const auto Started = std::chrono::steady_clock::now();
        for (int K = 0; K < Actions && Failure.isEmpty(); ++K) {
            const auto Action = static_cast<TAction>(Pick(static_cast<int>(TAction::Count)));
            Act(Action);
            QCoreApplication::processEvents();
            CheckInvariants("an action");
            if (Form->ListBox1->Count() != Used1 || Form->ListBox2->Count() != Used2) {
                Fail(
                    QStringLiteral("action %1: the lists hold %2 and %3 lines for counts %4 and %5")
                        .arg(K)
                        .arg(Form->ListBox1->Count())
                        .arg(Form->ListBox2->Count())
                        .arg(Used1)
                        .arg(Used2));
            }
        }
        QVERIFY2(Failure.isEmpty(),
                 qPrintable(QStringLiteral("seed %1: %2").arg(Seed).arg(Failure)));
        QVERIFY2(NestedActions > 0, "no action was taken while a sweep ran");

        Form->close();
        QVERIFY(!Form->isVisible());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        const double Seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Started).count();
        qInfo("monkey: %d actions and %d actions during sweeps in %.1f s", Actions, NestedActions,
              Seconds);
    }
};

QTEST_MAIN(TMonkeyTest)
#include "MonkeyTest.moc"
