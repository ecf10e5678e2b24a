// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoToDialog.h"

#include "Modal.h"
#include "NumberLocale.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// Asks for a whole number and stays open until the entry names a size the chart has a point for.
// The buttons lead to accept and reject; accept parses the field, checks the range, then asks Has,
// and only an entry that passes all three is stored in ChosenN before the dialog closes. A refusal
// goes through Tell and returns early, so ChosenN stays empty until an entry is accepted.
TGoToDialog::TGoToDialog(QWidget* Parent, int LowN, int HighN, std::function<bool(int)> HasPoint,
                         TAnnouncer* Announcer)
    : QDialog(Parent), Field(new QLineEdit(this)), Message(new QLabel(this)), Low(LowN),
      High(HighN), Has(std::move(HasPoint)), Teller(Announcer) {
    setWindowTitle(tr("Go to n"));
    auto* Prompt = new QLabel(tr("&Size n"), this);
    Prompt->setBuddy(Field);
    const QString Range = tr("A whole number from %1 to %2.").arg(Low).arg(High);
    Field->setAccessibleDescription(Range);
    Field->setPlaceholderText(Range);
    // The hint whole, in the field's font and language: its frame and Qt's
    // margin of two pixels each side about it, and a character to spare.
    Field->setMinimumWidth(Field->fontMetrics().horizontalAdvance(Range + QLatin1Char('0')) +
                           2 * Field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4);
    Message->setWordWrap(true);
    Message->hide();
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Ok)->setText(tr("Go"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &TGoToDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &TGoToDialog::reject);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Prompt);
    Layout->addWidget(Field);
    Layout->addWidget(Message);
    Layout->addWidget(Buttons);
    Field->setFocus();
}

void TGoToDialog::accept() {
    const QString Typed = Field->text().trimmed();
    // In the person's number format, or plain digits whatever it is.
    bool Whole = false;
    // A failed conversion gives 0, which could lie in the range, so Whole and not N tells whether
    // it worked. A number too large for an int fails both conversions and is refused like a word.
    int N = NumberLocale().toInt(Typed, &Whole);
    if (!Whole) {
        N = Typed.toInt(&Whole);
    }
    if (!Whole || N < Low || N > High) {
        Tell(tr("Type a whole number from %1 to %2.").arg(Low).arg(High));
        return;
    }
    // Asked only after the range check, as Has is promised an n from Low to High.
    if (!Has(N)) {
        Tell(tr("The chart has no point for n %1. Type another n.").arg(N));
        return;
    }
    ChosenN = N;
    QDialog::accept();
}

void TGoToDialog::Tell(const QString& Text) {
    Message->setText(Text);
    Message->show();
    FitHeightToText(this);
    // With the refused entry selected, the next typing replaces it.
    Field->selectAll();
    Field->setFocus();
    if (Teller != nullptr) {
        Teller->Announce(Text);
    }
}
