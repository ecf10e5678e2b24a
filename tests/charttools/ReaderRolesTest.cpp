// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader takes the chart's windows for: the data table's
// window a window, named by its title, and the help's text a text.
#include "DataTableWindow.h"
#include "FormDriver.h"
#include "HelpWindow.h"

#include <QAccessible>
#include <QTest>
#include <QTextEdit>

using namespace FormDriver;

class TReaderRolesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Form = OpenForm();
        QVERIFY(Form != nullptr);
    }
    void cleanup() { Form.reset(); }

    // Opened from the chart's menu, the data table is a window to a reader,
    // as the program's own window is.
    void dataTableIsAWindow() {
        QVERIFY(SweepTo(*Form, QStringLiteral("20")));
        const QPoint Centre = Form->Chart1->mapFromScene(
            Form->Chart1->chart()->mapToScene(Form->Chart1->chart()->plotArea().center()));
        const auto Enabled = ChooseFromContextMenu(Form->Chart1->viewport(), Centre,
                                                   QStringLiteral("Show data table"));
        QVERIFY(Enabled.contains(QStringLiteral("Show data table")));
        auto* Table = Form->findChild<TDataTableWindow*>();
        QVERIFY(Table != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(Table));
        QAccessibleInterface* Reader = QAccessible::queryAccessibleInterface(Table);
        QVERIFY(Reader != nullptr);
        QCOMPARE(Reader->role(), QAccessible::Window);
        QCOMPARE(Reader->text(QAccessible::Name), QStringLiteral("Data table"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Form.get())->role(), QAccessible::Window);
    }

    // The help's text is a text to a reader, read only, not a label.
    void helpIsText() {
        QTest::keyClick(Form.get(), Qt::Key_F1);
        const auto* Help = Form->findChild<THelpWindow*>();
        QTRY_VERIFY(Help != nullptr && Help->isVisible());
        auto* Text = Help->findChild<QTextEdit*>(QStringLiteral("HelpText"));
        QVERIFY(Text != nullptr);
        QAccessibleInterface* Reader = QAccessible::queryAccessibleInterface(Text);
        QVERIFY(Reader != nullptr);
        qInfo("the help's text reads as role %d", static_cast<int>(Reader->role()));
        QCOMPARE(Reader->role(), QAccessible::EditableText);
        QVERIFY(Reader->state().readOnly);
        QVERIFY(Reader->textInterface() != nullptr);
    }

private:
    std::unique_ptr<TForm1> Form;
};

QTEST_MAIN(TReaderRolesTest)
#include "ReaderRolesTest.moc"
