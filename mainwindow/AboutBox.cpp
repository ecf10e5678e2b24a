// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"

#include "Modal.h"
#include "Version.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(tr("About sortgrowth"));
    auto* Text = new QLabel(Notices(), this);
    Text->setObjectName(QStringLiteral("Notices"));
    Text->setTextFormat(Qt::RichText);
    Text->setWordWrap(true);
    // Selectable, but no stop for the keyboard: a screen reader reads it with
    // the dialog, once, and Tab goes from button to button.
    Text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Text->setFocusPolicy(Qt::NoFocus);
    // Close added last: the box's own Tab order then takes in every button.
    auto* Buttons = new QDialogButtonBox(this);
    QPushButton* Licence = Buttons->addButton(tr("&Licence…"), QDialogButtonBox::ActionRole);
    Licence->setObjectName(QStringLiteral("Licence"));
    // Read as the word; the dots only show that a window follows.
    Licence->setAccessibleName(tr("Licence"));
    QPushButton* AboutQt = Buttons->addButton(tr("About &Qt"), QDialogButtonBox::ActionRole);
    AboutQt->setObjectName(QStringLiteral("AboutQt"));
    QPushButton* Close = Buttons->addButton(QDialogButtonBox::Close);
    Close->setObjectName(QStringLiteral("Close"));
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Licence, &QPushButton::clicked, this, [this] { ExecAndDelete(new TLicenceBox(this)); });
    connect(AboutQt, &QPushButton::clicked, this,
            [this] { QMessageBox::aboutQt(this, tr("About Qt")); });
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Text);
    Layout->addWidget(Buttons);
    Close->setDefault(true);
    Close->setFocus(); // the dialog opens on its default button
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

void TAboutBox::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // The notices' lines whole, however large the text.
    FitHeightToText(this);
}

QString TAboutBox::Notices() {
    return tr("<h3>sortgrowth %1</h3>"
              "<p>Watch how much work a merge sort does as its input grows.</p>"
              "<p>Copyright 2026 sortgrowth developers</p>"
              "<p>sortgrowth is free software, without any warranty. You may share and "
              "change it under the terms of the GNU General Public License, version 3, or, "
              "at your option, any later version. See the licence for the details.</p>")
        .arg(QString::fromLatin1(ProgramVersion));
}

TLicenceBox::TLicenceBox(QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(tr("GNU General Public License, version 3"));
    QFile Licence(QStringLiteral(":/licence/GPL-3.0-or-later.txt"));
    auto* Text = new QPlainTextEdit(this);
    Text->setReadOnly(true);
    Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Text->setPlainText(Licence.open(QIODevice::ReadOnly | QIODevice::Text)
                           ? QString::fromUtf8(Licence.readAll())
                           : tr("The licence's text is missing from this build; it is at "
                                "https://www.gnu.org/licenses/gpl-3.0.html"));
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Text);
    Layout->addWidget(Buttons);
    // Room for the licence's 80-column lines.
    resize(Text->fontMetrics().horizontalAdvance(QString(82, QLatin1Char('M'))),
           Text->fontMetrics().lineSpacing() * 30);
}

QAction* MakeAboutAction(QWidget* Window) {
    auto* About = new QAction(TAboutBox::tr("About sortgrowth"), Window);
    QObject::connect(About, &QAction::triggered, Window,
                     [Window] { ExecAndDelete(new TAboutBox(Window)); });
    return About;
}
