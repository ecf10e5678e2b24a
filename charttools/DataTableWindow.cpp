// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataTableWindow.h"

#include "GrowthTexts.h"
#include "ScreenReaderWorkarounds.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A table view whose Ctrl+C (the platform's Copy) runs Copy, in place of the
// view's own, which copies the current cell's text alone.
class TRowsView : public QTableView {
public:
    TRowsView(QWidget* Parent, const TDataTableWindow* Window)
        : QTableView(Parent), Owner(Window) {}

protected:
    // A screen reader hears of the current row as the focus comes: once Qt
    // has told it of the table's, which follows this event.
    void focusInEvent(QFocusEvent* Event) override {
        QTableView::focusInEvent(Event);
        QMetaObject::invokeMethod(
            this, [this] { TellCurrentCell(*this); }, Qt::QueuedConnection);
    }

    void keyPressEvent(QKeyEvent* Event) override {
        if (Event->matches(QKeySequence::Copy)) {
            Owner->CopySelectedRows();
            Event->accept();
            return;
        }
        QTableView::keyPressEvent(Event);
    }

private:
    const TDataTableWindow* Owner;
};

// The window reads as a window (a frame) to a screen reader, named by its
// title, as the program's main window does: Qt gives a plain top-level
// widget the role of a client area, which a reader takes for a filler.
QAccessibleInterface* WindowRole(const QString& ClassName, QObject* Object) {
    auto* Window = qobject_cast<TDataTableWindow*>(Object);
    if (ClassName != QLatin1String("TDataTableWindow") || Window == nullptr) {
        return nullptr;
    }
    return new QAccessibleWidget(Window, QAccessible::Window);
}

} // namespace

TDataTableWindow::TDataTableWindow(TChart* OnChart, TGrowthModel* Growth, TChartReadout* Readout,
                                   QWidget* Owner)
    : QWidget(Owner, Qt::Window), Chart(OnChart), Marker(Readout), Model(Growth),
      Proxy(new TGrowthTableProxy(Growth, this)), SummaryLabel(new QLabel(this)),
      View(new TRowsView(this, this)) {
    static const bool RoleKnown = (QAccessible::installFactory(&WindowRole), true);
    static_cast<void>(RoleKnown);
    // Qt 6.8 may have made the window's interface already, as its children
    // were added, before the window was one of this class: that one goes, and
    // the next reader asking gets one with the window's role.
    if (QAccessibleInterface* Made = QAccessible::queryAccessibleInterface(this);
        Made != nullptr && Made->role() != QAccessible::Window) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Made));
    }
    setWindowTitle(tr("Data table"));
    setObjectName(QStringLiteral("DataTable"));
    SummaryLabel->setWordWrap(true);
    SummaryLabel->setTextFormat(Qt::PlainText);
    SummaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    View->setModel(Proxy);
    View->setSelectionBehavior(QAbstractItemView::SelectRows);
    View->setSelectionMode(QAbstractItemView::ExtendedSelection);
    View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    View->setWordWrap(false);
    // The n column names each row; row numbers would only be read out too.
    View->verticalHeader()->hide();
    // Widths that need no measuring of every row, which a sweep adds one by one.
    View->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The window's title names the table: a name of its own would be said
    // again after it as the table gets the focus.
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(SummaryLabel);
    Layout->addWidget(View, 1);
    setFocusProxy(View);
    resize(560, 440);
    Owner->installEventFilter(this);

    ShowSummary(GrowthSummary({}));

    // The table's current row and the marker's selection follow each other
    // across the proxy, whose rows are the model's; each stops where the
    // other already is, so neither is followed back.
    connect(Readout->Selection(), &QItemSelectionModel::currentChanged, this,
            &TDataTableWindow::FollowMarker);
    connect(View->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TDataTableWindow::MoveMarkerTo);
}

void TDataTableWindow::ShowActive() {
    show();
    raise();
    activateWindow();
    View->setFocus(Qt::OtherFocusReason);
}

void TDataTableWindow::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    emit Shown();
    FollowMarker();
}

void TDataTableWindow::ShowSummary(const QString& Text) {
    SummaryLabel->setText(Text);
    DescribeTable(*View, tr("%n rows.", nullptr, Proxy->rowCount()), Text);
}

void TDataTableWindow::FollowMarker() {
    if (Marker.isNull() || !isVisible()) {
        return;
    }
    const QModelIndex Marked = Marker->Selection()->currentIndex();
    const QModelIndex Row = Proxy->mapFromSource(Marked);
    if (!Row.isValid() || View->currentIndex().row() == Row.row()) {
        return;
    }
    const QModelIndex At = Row.siblingAtColumn(std::max(View->currentIndex().column(), 0));
    View->selectionModel()->setCurrentIndex(At, QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
    View->scrollTo(At);
}

void TDataTableWindow::MoveMarkerTo(const QModelIndex& Current) {
    if (!Current.isValid() || Marker.isNull() || Model.isNull() ||
        Marker->Marker() == Current.row()) {
        return;
    }
    // On the curve the marker is on, as its keys keep it.
    Marker->MoveMarker(Proxy->mapToSource(Current).row(), TChartReadout::TMarkerMove::Shown,
                       Marker->MarkedOn());
}

void TDataTableWindow::CopySelectedRows() const {
    QList<int> Rows;
    for (const QModelIndex& Index : View->selectionModel()->selectedRows()) {
        Rows.append(Index.row());
    }
    if (Rows.isEmpty() && View->currentIndex().isValid()) {
        Rows.append(View->currentIndex().row());
    }
    if (Rows.isEmpty()) {
        return;
    }
    QGuiApplication::clipboard()->setText(Proxy->TableText(Rows, QLatin1Char(',')));
}

bool TDataTableWindow::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == parent() && Event->type() == QEvent::Hide && !Event->spontaneous()) {
        close();
    }
    return QWidget::eventFilter(Watched, Event);
}

void TDataTableWindow::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        close();
        Event->accept();
        return;
    }
    QWidget::keyPressEvent(Event);
}
