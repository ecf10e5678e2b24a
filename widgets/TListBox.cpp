// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TListBox.h"

#include "FocusFrame.h"
#include "Modal.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Keeps every row at the list's row height, whatever the font asks for.
class TFixedHeightDelegate : public QStyledItemDelegate {
public:
    explicit TFixedHeightDelegate(TListBox* Owner) : QStyledItemDelegate(Owner), List(Owner) {}

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        QSize Size = QStyledItemDelegate::sizeHint(Option, Index);
        Size.setHeight(List->RowHeight());
        return Size;
    }

    // The current row of a focused list in a frame that stands out from the
    // base, light or dark, in the place of the style's faint mark.
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        if (!(Option.state & QStyle::State_HasFocus)) {
            QStyledItemDelegate::paint(Painter, Option, Index);
            return;
        }
        QStyleOptionViewItem Unfocused = Option;
        Unfocused.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(Painter, Unfocused, Index);
        DrawFocusFrame(*Painter, Option.rect, FocusFrameColour(Option.palette, QPalette::Base));
    }

private:
    const TListBox* List;
};

} // namespace

void TValueListModel::SetValues(std::span<const std::int32_t> NewValues) {
    beginResetModel();
    Values.assign(NewValues.begin(), NewValues.end());
    endResetModel();
}

int TValueListModel::rowCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : static_cast<int>(Values.size());
}

QVariant TValueListModel::data(const QModelIndex& Index, int Role) const {
    if (Role != Qt::DisplayRole || !Index.isValid() || Index.row() >= rowCount()) {
        return {};
    }
    return QString::number(Values[static_cast<std::size_t>(Index.row())]);
}

TListBox::TListBox(QWidget* Parent, TPacer* Pacer)
    : QListView(Parent), TPacedView(Pacer), LineModel(new TValueListModel(this)),
      CopyEntry(new QAction(tr("Copy"), this)), CopyAllEntry(new QAction(tr("Copy all"), this)) {
    connect(CopyEntry, &QAction::triggered, this, &TListBox::CopySelection);
    connect(CopyAllEntry, &QAction::triggered, this, &TListBox::CopyLines);
    setModel(LineModel);
    setItemDelegate(new TFixedHeightDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    Keys = {
        {{QKeySequence(Qt::Key_Up), QKeySequence(Qt::Key_Down)},
         tr("Up and Down go from one value to the next."),
         {},
         nullptr},
        {{QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_PageDown)},
         tr("Page Up and Page Down go a page at a time."),
         {},
         nullptr},
        {{QKeySequence(Qt::Key_Home), QKeySequence(Qt::Key_End)},
         tr("Home and End go to the first and last."),
         {},
         nullptr},
        {{QKeySequence(Qt::CTRL | Qt::Key_C)}, tr("Ctrl C copies the chosen value."), {}, nullptr},
        {{QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)},
         tr("The Menu key or Shift F10 opens the menu."),
         {},
         nullptr}};
}

void TListBox::SetValues(std::span<const std::int32_t> NewValues) {
    Values.assign(NewValues.begin(), NewValues.end());
    StateChanged();
}

void TListBox::ShowState() {
    LineModel->SetValues(Values);
    // A reset leaves the rows to be laid out when the loop runs again; a paint
    // before that (a sweep paints between its steps) would show an empty list.
    executeDelayedItemsLayout();
}

bool TListBox::viewportEvent(QEvent* Event) {
    if (Event->type() == QEvent::Paint && IsBehind()) {
        CatchUp();
    }
    return QListView::viewportEvent(Event);
}

void TListBox::SetRowHeight(int Height) {
    if (Height != RowPixels) {
        RowPixels = Height;
        // Uniform rows are measured once a layout: the next one measures anew.
        scheduleDelayedItemsLayout();
    }
}

int TListBox::RowHeight() const {
    return std::max(RowPixels, fontMetrics().height());
}

void TListBox::changeEvent(QEvent* Event) {
    QListView::changeEvent(Event);
    if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange) {
        scheduleDelayedItemsLayout();
    }
}

int TListBox::Count() const {
    return static_cast<int>(Values.size());
}

QString TListBox::Line(int Row) const {
    if (Row < 0 || Row >= Count()) {
        return {};
    }
    return QString::number(Values[static_cast<std::size_t>(Row)]);
}

void TListBox::CopyLines() const {
    QStringList Text;
    Text.reserve(Count());
    for (int Row = 0; Row < Count(); ++Row) {
        Text.append(Line(Row));
    }
    QGuiApplication::clipboard()->setText(Text.join(QLatin1Char('\n')));
}

void TListBox::CopySelection() const {
    // The line the view has selected, read from the list's values, as
    // CopyLines reads them.
    const QModelIndexList Selected = selectionModel()->selectedIndexes();
    if (!Selected.isEmpty()) {
        QGuiApplication::clipboard()->setText(Line(Selected.first().row()));
    }
}

void TListBox::keyPressEvent(QKeyEvent* Event) {
    if (Event->matches(QKeySequence::Copy)) {
        CopyEntry->setEnabled(selectionModel()->hasSelection());
        CopyEntry->trigger();
        return;
    }
    if (IsMenuKey(*Event)) {
        ShowMenu(CurrentLinePos(), TMenuOpening::ByKey);
        return;
    }
    QListView::keyPressEvent(Event);
}

// The menu opens at the current line, or at the top of an empty list.
QPoint TListBox::CurrentLinePos() const {
    const QRect Line = visualRect(currentIndex());
    return viewport()->mapToGlobal(Line.isValid() ? Line.center() : QPoint(8, 8));
}

void TListBox::contextMenuEvent(QContextMenuEvent* Event) {
    // From the keyboard (the platform's own Menu key event), at the current
    // line; from the mouse, where it is.
    if (Event->reason() == QContextMenuEvent::Keyboard) {
        ShowMenu(CurrentLinePos(), TMenuOpening::ByKey);
    } else {
        ShowMenu(Event->globalPos(), TMenuOpening::ByMouse);
    }
}

void TListBox::ShowMenu(const QPoint& Pos, TMenuOpening Opening) {
    CopyEntry->setEnabled(selectionModel()->hasSelection());
    CopyAllEntry->setEnabled(Count() > 0);
    ExecMenu(QList<QAction*>{CopyEntry, CopyAllEntry} + MoreEntries, Pos, Opening);
}
