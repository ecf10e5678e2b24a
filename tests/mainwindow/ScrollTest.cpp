// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The window on a screen too small for its controls (a projector's 1280 x 1024
// at scale 2, 640 x 512 here) and on a desk's screen beside it, where they fit.
#include "FormDriver.h"

#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>

using namespace FormDriver;

namespace {

// Where Control shows in the window's client area; empty where it is scrolled
// out of view.
QRect InView(const TForm1& Form, const QWidget* Control) {
    const QRect At(Control->mapTo(&Form, QPoint(0, 0)), Control->size());
    const QWidget* Viewport = Form.ScrollBox1() != nullptr ? Form.ScrollBox1()->viewport()
                                                           : static_cast<const QWidget*>(&Form);
    const QRect Visible(Viewport->mapTo(&Form, QPoint(0, 0)), Viewport->size());
    return At.intersected(Visible);
}

// Tabs from Button1 until Control has the focus, as a person does, or
// around the window once; gives the controls focused on the way.
QList<QWidget*> TabTo(TForm1& Form, const QWidget* Control) {
    Form.Button1->setFocus(Qt::TabFocusReason);
    QList<QWidget*> Focused{Form.Button1};
    while (Focused.last() != Control && Focused.size() <= 8) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* Now = QApplication::focusWidget();
        const auto Controls = Form.Controls();
        const auto* Owner = std::find_if(Controls.begin(), Controls.end(), [Now](QWidget* C) {
            return C == Now || C->isAncestorOf(Now);
        });
        if (Owner == Controls.end() || *Owner == Form.Button1) {
            break;
        }
        Focused << *Owner;
    }
    return Focused;
}

} // namespace

class TScrollTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;

private slots:
    void initTestCase() {
        if (ScreenNamed(QStringLiteral("projector")) == nullptr) {
            QSKIP("needs the projector's offscreen screens (see tests/CMakeLists.txt)");
        }
    }
    void init() {
        Form = OpenForm();
        QVERIFY(Form);
        QTRY_VERIFY(Form->frameGeometry().size() != Form->size()); // framed
    }
    void cleanup() { Form.reset(); }

    // On the small screen every control can be scrolled to: by Tab, by the
    // scroll bars, and it then takes a click.
    void smallScreenScrollsToEveryControl() {
        QVERIFY(Form->ScrollBox1() != nullptr);
        for (QWidget* Control : Form->Controls()) {
            QCOMPARE(Control->parentWidget(), Form->ScrollBox1()->widget());
        }
        QCOMPARE(Form->ScrollBox1()->geometry(), Form->rect());
        QVERIFY(Form->ScrollBox1()->horizontalScrollBar()->isVisible());
        QVERIFY(Form->ScrollBox1()->verticalScrollBar()->isVisible());
        QVERIFY(InView(*Form, Form->Button3).isEmpty());

        TabTo(*Form, Form->Button3);
        QCOMPARE(QApplication::focusWidget(), Form->Button3);
        QCOMPARE(InView(*Form, Form->Button3).size(), Form->Button3->size());
        QTest::keyClick(Form->Button3, Qt::Key_Tab, Qt::ShiftModifier); // back to the chart
        QCOMPARE(QApplication::focusWidget(), Form->Chart1);
        QVERIFY(!InView(*Form, Form->Chart1).isEmpty());

        // Scrolled away and back by the bars, as by a drag of each bar's thumb.
        QScrollBar* Across = Form->ScrollBox1()->horizontalScrollBar();
        QScrollBar* Down = Form->ScrollBox1()->verticalScrollBar();
        Across->setValue(Across->minimum());
        Down->setValue(Down->minimum());
        QVERIFY(InView(*Form, Form->Button3).isEmpty());
        Across->setValue(Across->maximum());
        Down->setValue(Down->maximum());
        // Chart2's left edge in view too: it lies beyond the screen's width.
        Form->ScrollBox1()->horizontalScrollBar()->setValue(Form->Chart2->x());
        QCOMPARE(InView(*Form, Form->Chart2).bottom(),
                 Form->Chart2->mapTo(Form.get(), QPoint(0, Form->Chart2->height() - 1)).y());
        QCOMPARE(InView(*Form, Form->Button3).size(), Form->Button3->size());

        TypeCount(*Form, QStringLiteral("20"));
        Click(Form->Button3);
        QCOMPARE(Form->Series2->Count(), 20);
    }

    // Tab to the chart brings all of it into view, where the scroll area has
    // room for it, from either side.
    void tabBringsTheWholeChartIntoView() {
        QVERIFY(Form->ScrollBox1() != nullptr);
        TabTo(*Form, Form->Chart1);
        QCOMPARE(QApplication::focusWidget(), Form->Chart1);
        QTRY_COMPARE(InView(*Form, Form->Chart1).size(), Form->Chart1->size());
        QTest::keyClick(Form->Chart1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form->Button3);
        QTRY_COMPARE(InView(*Form, Form->Button3).size(), Form->Button3->size());
        QTest::keyClick(Form->Button3, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Form->Chart1);
        QTRY_COMPARE(InView(*Form, Form->Chart1).size(), Form->Chart1->size());
    }

    // During a replay the marker, which goes with the playhead, never leaves
    // the view, though the play began with the chart scrolled half away.
    void theMarkerStaysInViewDuringAReplay() {
        TypeCount(*Form, QStringLiteral("100"));
        Click(Form->Button3);
        QCOMPARE(Form->Series2->Count(), 100);
        TabTo(*Form, Form->Chart1);
        QTest::keyClick(Form->Chart1, Qt::Key_Period); // 4 s
        QTest::keyClick(Form->Chart1, Qt::Key_Period); // 2 s
        QTRY_COMPARE(InView(*Form, Form->Chart1).size(), Form->Chart1->size());
        QScrollBar* Across = Form->ScrollBox1()->horizontalScrollBar();
        Across->setValue(Across->minimum());
        QVERIFY(InView(*Form, Form->Chart1).width() < Form->Chart1->width() * 2 / 3);
        int Steps = 0;
        int Out = 0;
        const QMetaObject::Connection Watch =
            connect(Form->Chart1, &TChart::MarkerChanged, this, [this, &Steps, &Out] {
                const QPoint At = Form->Chart1->viewport()->mapTo(
                    Form.get(), Form->Chart1->MarkerPos().toPoint());
                const QWidget* Viewport = Form->ScrollBox1()->viewport();
                const QRect Visible(Viewport->mapTo(Form.get(), QPoint(0, 0)), Viewport->size());
                ++Steps;
                Out += Visible.contains(At) ? 0 : 1;
            });
        QTest::keyClick(Form->Chart1, Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(Form->Chart1Growth->Player()->State(),
                                  TChartPlayer::TState::Playing, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(Form->Chart1Growth->Player()->State(),
                                  TChartPlayer::TState::Stopped, 30000);
        disconnect(Watch);
        QVERIFY(Steps > 10);
        QCOMPARE(Out, 0);
    }

    // Where the controls fit there is no scroll area, and Tab to Button3
    // shifts nothing: Button3 stays beyond the designed client area. The
    // focus, the tab order and the controls stay as they were across the
    // moves between the screens.
    void desksScreenHasNoScrollArea() {
        TabTo(*Form, Form->ListBox2);
        QVERIFY(MoveToScreen(*Form, QStringLiteral("desk")));
        QTRY_VERIFY(Form->ScrollBox1() == nullptr);
        QVERIFY(Form->findChildren<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        QCOMPARE(QApplication::focusWidget(), Form->ListBox2);
        for (QWidget* Control : Form->Controls()) {
            QCOMPARE(Control->parentWidget(), Form.get());
            QVERIFY(Control->isVisible());
        }
        Form->resize(TForm1::DesignOuterSize - (Form->frameGeometry().size() - Form->size()));
        TabTo(*Form, Form->Button3);
        QCOMPARE(QApplication::focusWidget(), Form->Button3);
        // Button1's designed 48, 72, at the window's least text size.
        QCOMPARE(Form->Button1->mapTo(Form.get(), QPoint(0, 0)),
                 QPoint(Form->DesignScale()->Scaled(48), Form->DesignScale()->Scaled(72)));
        QVERIFY(InView(*Form, Form->Button3).isEmpty());

        QVERIFY(MoveToScreen(*Form, QStringLiteral("projector")));
        QTRY_VERIFY(Form->ScrollBox1() != nullptr);
        QCOMPARE(QApplication::focusWidget(), Form->Button3);
        // Chart2, which stays empty, takes no focus.
        const auto Designed = Form->Controls();
        const QList<QWidget*> Focusable(Designed.begin(), Designed.end() - 1);
        QCOMPARE(TabTo(*Form, nullptr), Focusable);
    }

    // Zoomed by Ctrl++, the controls no longer fit the desk's screen (800
    // high at 125 %) and scroll, Tab bringing each into view; Ctrl+0 gives
    // them back to the window. On the projector's screen they scroll at
    // every size, over all of their scaled extent.
    void zoomScrollsWhereTheControlsNoLongerFit() {
        const auto Extent = [this] {
            QRect Union;
            for (const QWidget* Control : Form->Controls()) {
                Union |= Control->geometry();
            }
            return QSize(Union.right() + 1, Union.bottom() + 1);
        };
        // To Button3's right edge and Chart2's foot, as designed, at the
        // scale's factor, each control to a pixel.
        const auto DesignedExtent = [this] {
            const TDesignScale* Scale = Form->DesignScale();
            return QSize(Scale->Scaled(880) + Scale->Scaled(41),
                         Scale->Scaled(384) + Scale->Scaled(289));
        };
        QVERIFY(MoveToScreen(*Form, QStringLiteral("desk")));
        QTRY_VERIFY(Form->ScrollBox1() == nullptr);
        Form->Button1->setFocus();
        QTest::keyClick(Form->Button1, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(Form->ScrollBox1() != nullptr);
        QCOMPARE(Extent(), DesignedExtent());
        QCOMPARE(Form->ScrollBox1()->widget()->size(), Extent());
        QTRY_COMPARE(Form->ScrollBox1()->geometry(), Form->rect());
        QCOMPARE(QApplication::focusWidget(), Form->Button1);
        TabTo(*Form, Form->Button3);
        QCOMPARE(QApplication::focusWidget(), Form->Button3);
        QCOMPARE(InView(*Form, Form->Button3).size(), Form->Button3->size());

        QTest::keyClick(Form->Button3, Qt::Key_0, Qt::ControlModifier);
        QVERIFY(Form->ScrollBox1() == nullptr);
        QCOMPARE(QApplication::focusWidget(), Form->Button3);
        for (QWidget* Control : Form->Controls()) {
            QCOMPARE(Control->parentWidget(), Form.get());
        }

        QVERIFY(MoveToScreen(*Form, QStringLiteral("projector")));
        QTRY_VERIFY(Form->ScrollBox1() != nullptr);
        QTest::keyClick(Form->Button3, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(Form->Button3, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(Extent(), DesignedExtent());
        QCOMPARE(Form->ScrollBox1()->widget()->size(), Extent());
        QScrollBar* Down = Form->ScrollBox1()->verticalScrollBar();
        Down->setValue(Down->maximum());
        // Chart2's left edge in view too: it lies beyond the screen's width.
        Form->ScrollBox1()->horizontalScrollBar()->setValue(Form->Chart2->x());
        QCOMPARE(InView(*Form, Form->Chart2).bottom(),
                 Form->Chart2->mapTo(Form.get(), QPoint(0, Form->Chart2->height() - 1)).y());
    }
};

QTEST_MAIN(TScrollTest)
#include "ScrollTest.moc"
