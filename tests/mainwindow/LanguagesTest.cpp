// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The window in each language it speaks, with the numbers of that language's
// locale: the menu, a tooltip, what a command tells a screen reader, and the
// read-out; and every catalogue against the texts the sources hold now.
#include "FormDriver.h"
#include "GrowthTexts.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <tuple>

using namespace FormDriver;

namespace {

// One text of the sources, as lupdate finds it.
struct TSourceText {
    QString Context;
    QString Source;
    bool Plural = false;
};

// The texts in lupdate's catalogue of the sources (see tests/CMakeLists.txt).
std::vector<TSourceText> SourceTexts() {
    QFile File(qEnvironmentVariable("SORTGROWTH_SOURCE_TEXTS"));
    std::vector<TSourceText> Texts;
    if (!File.open(QIODevice::ReadOnly)) {
        return Texts;
    }
    QXmlStreamReader Xml(&File);
    QString Context;
    bool Plural = false;
    while (!Xml.atEnd()) {
        if (Xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (Xml.name() == QLatin1String("name")) {
            Context = Xml.readElementText();
        } else if (Xml.name() == QLatin1String("message")) {
            Plural = Xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (Xml.name() == QLatin1String("source")) {
            Texts.push_back({Context, Xml.readElementText(), Plural});
        }
    }
    return Texts;
}

// The place markers of Text (%1, %n ...), each once.
std::set<QString> Markers(const QString& Text) {
    static const QRegularExpression Marker(QStringLiteral("%(?:[1-9]|L?n)"));
    std::set<QString> Found;
    for (const auto& Match : Marker.globalMatch(Text)) {
        Found.insert(Match.captured());
    }
    return Found;
}

// What a braille display of Cells cells shows of Text wrongs: a figure cut at
// its last cell, or one of Figures not whole within it; empty if none.
QString CutOrMissing(const QString& Text, const QStringList& Figures, int Cells = 32) {
    static const QRegularExpression Number(QStringLiteral("\\d+(?:[.,]\\d+)*"));
    QStringList Shown;
    for (const auto& Match : Number.globalMatch(Text)) {
        if (Match.capturedStart() < Cells && Match.capturedEnd() > Cells) {
            return QStringLiteral("'%1' cut in '%2'").arg(Match.captured(), Text);
        }
        if (Match.capturedEnd() <= Cells) {
            Shown.append(Match.captured());
        }
    }
    for (const QString& Figure : Figures) {
        if (!Shown.contains(Figure)) {
            return QStringLiteral("'%1' not whole in the first %2 cells of '%3'")
                .arg(Figure)
                .arg(Cells)
                .arg(Text);
        }
    }
    return {};
}

} // namespace

class TLanguagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;
    // The catalogues of the row's language: English's plural forms, then its own.
    QTranslator English;
    QTranslator Own;

    // Saves a picture of Shown (of its Part) where the test environment keeps them.
    static void Keep(QWidget* Shown, const QString& Name,
                     const QRect& Part = QRect(QPoint(0, 0), QSize(-1, -1))) {
        const QString Folder = qEnvironmentVariable("SORTGROWTH_ARTIFACTS");
        if (!Folder.isEmpty() && QDir().mkpath(Folder)) {
            Shown->grab(Part).save(QDir(Folder).filePath(Name));
        }
    }

    // The entries of Chart1's menu, right-clicked on the plot; a picture of it is kept.
    std::map<QString, bool> ChartMenu(const QString& Language) {
        const QPoint At =
            ViewportPos(Form->Chart1, Form->Series2->Point(5), Form->Series2) + QPoint(0, -30);
        return ChooseFromContextMenu(Form->Chart1->viewport(), At, {}, [&](QMenu* Menu) {
            Keep(Menu, QStringLiteral("language-%1-menu.png").arg(Language));
        });
    }

private slots:
    void cleanup() {
        Form.reset();
        QCoreApplication::removeTranslator(&Own);
        QCoreApplication::removeTranslator(&English);
        QLocale::setDefault(QLocale::c());
    }

    void windowSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("Language");
        QTest::addColumn<QString>("CopyData");
        QTest::addColumn<QString>("Button1Tip");
        QTest::addColumn<QString>("OneValue");
        QTest::addColumn<QString>("MovesLine");
        QTest::addColumn<QString>("RatioLine");
        const auto Row = [](const char* Name, std::array<const char*, 6> Texts) {
            auto& Data = QTest::newRow(Name);
            for (const char* Text : Texts) {
                Data << QString::fromUtf8(Text);
            }
        };
        Row("English", {"en", "Copy data", "Fill with n random values (Ctrl+1)", "1 random value",
                        "moves: 5", "ratio: 1.0515"});
        Row("German", {"de", "Daten kopieren", "Mit n Zufallswerten füllen (Strg+1)",
                       "1 Zufallswert", "Schreibzugriffe: 5", "Verhältnis: 1,0515"});
        Row("French", {"fr", "Copier les données", "Remplir avec n valeurs aléatoires (Ctrl+1)",
                       "1 valeur aléatoire", "déplacements : 5", "rapport : 1,0515"});
        Row("Spanish", {"es", "Copiar datos", "Llenar con n valores aleatorios (Ctrl+1)",
                        "1 valor aleatorio", "movimientos: 5", "cociente: 1,0515"});
        Row("Italian", {"it", "Copia i dati", "Riempi con n valori casuali (Ctrl+1)",
                        "1 valore casuale", "spostamenti: 5", "rapporto: 1,0515"});
        Row("Brazilian Portuguese",
            {"pt_BR", "Copiar dados", "Preencher com n valores aleatórios (Ctrl+1)",
             "1 valor aleatório", "movimentações: 5", "razão: 1,0515"});
        Row("Simplified Chinese", {"zh_CN", "复制数据", "填入 n 个随机值 (Ctrl+1)", "1 个随机值",
                                   "移动次数：5", "比值：1.0515"});
    }
    void windowSpeaksTheLanguage() {
        QFETCH(QString, Language);
        QFETCH(QString, CopyData);
        QFETCH(QString, Button1Tip);
        QFETCH(QString, OneValue);
        QFETCH(QString, MovesLine);
        QFETCH(QString, RatioLine);
        const QLocale Locale(Language);
        QLocale::setDefault(Locale);
        QVERIFY(English.load(QStringLiteral(":/i18n/sortgrowth_en.qm")));
        QCoreApplication::installTranslator(&English);
        QVERIFY(Own.load(Locale, QStringLiteral("sortgrowth"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&Own);
        Form = OpenForm();
        QVERIFY(Form);

        QCOMPARE(Form->Button1->toolTip(), Button1Tip);
        // The design's own texts stay.
        QCOMPARE(Form->Button1->text(), QStringLiteral("Button1"));
        QCOMPARE(Form->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(Form->Chart1->chart()->title(), QStringLiteral("TChart"));

        QStringList Told;
        connect(Form->findChild<TAnnouncer*>(), &TAnnouncer::Announced, this,
                [&Told](const QString& Text) { Told.append(Text); });
        TypeCount(*Form, QStringLiteral("1"));
        Click(Form->Button1);
        QTRY_COMPARE(Told, QStringList{OneValue});

        TypeCount(*Form, QStringLiteral("10"));
        Click(Form->Button3);
        QVERIFY(ChartMenu(Language).count(CopyData) == 1);
        // The offscreen platform may leave no window active once a menu closes.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        const auto Readout = Form->Chart1Growth->Readout()->ReadoutAt(
            ViewportPos(Form->Chart1, Form->Series2->Point(2), Form->Series2));
        QVERIFY(Readout);
        const QStringList Lines = Readout->split(QLatin1Char('\n'));
        QVERIFY2(Lines.contains(MovesLine) && Lines.contains(RatioLine), qPrintable(*Readout));

        // The read-out as a person calls it up: Tab to the chart, then to n = 3.
        QVERIFY(TabToChart(*Form));
        for (const Qt::Key Key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}) {
            QTest::keyClick(Form->Chart1, Key);
        }
        Keep(Form->Chart1, QStringLiteral("language-%1-chart.png").arg(Language));
        QCOMPARE(ChartDriver::ShownReadout(Form->Chart1), *Readout);
        // As the window shows it, over what lies below.
        Keep(Form.get(), QStringLiteral("language-%1-readout.png").arg(Language),
             Form->Chart1->Readout()->geometry());
    }

    // A braille display of 32 cells shows the start of a text told: the key
    // figures come first there and whole (a sweep's moves and range, a
    // play's range and length, a pause's n and moves), and no figure is cut,
    // in every language, at the longest figures a sweep to 1000 gives.
    void theKeyFiguresComeFirstIn32Cells_data() {
        QTest::addColumn<QString>("Language");
        for (const char* Language : {"en", "de", "fr", "es", "it", "pt_BR", "zh_CN"}) {
            QTest::newRow(Language) << QString::fromLatin1(Language);
        }
    }
    void theKeyFiguresComeFirstIn32Cells() {
        QFETCH(QString, Language);
        const QLocale Locale(Language);
        QLocale::setDefault(Locale);
        QVERIFY(English.load(QStringLiteral(":/i18n/sortgrowth_en.qm")));
        QCoreApplication::installTranslator(&English);
        if (Language != QLatin1String("en")) {
            QVERIFY(Own.load(Locale, QStringLiteral("sortgrowth"), QStringLiteral("_"),
                             QStringLiteral(":/i18n")));
            QCoreApplication::installTranslator(&Own);
        }
        Form = OpenForm();
        QVERIFY(Form);
        Form->resize(960, 700);
        auto* Announcer = Form->findChild<TAnnouncer*>();
        TChartPlayer* Player = Form->Chart1Growth->Player();
        QStringList Told;
        connect(Announcer, &TAnnouncer::Announced, this,
                [&Told](const QString& Text) { Told.append(Text); });
        // Each text on its own, once the last is told, as a listener hears them.
        const auto Next = [&](const std::function<void()>& Do) {
            if (!QTest::qWaitFor([Announcer] { return Announcer->Ready(); })) {
                return QString();
            }
            Told.clear();
            Do();
            static_cast<void>(QTest::qWaitFor([&Told] { return !Told.isEmpty(); }));
            return Told.value(0);
        };
        const auto Key = [this](Qt::Key Pressed, Qt::KeyboardModifiers With = Qt::NoModifier) {
            QTest::keyClick(Form->Chart1, Pressed, With);
        };

        const QString Swept = Next([this] { QVERIFY(SweepTo(*Form, QStringLiteral("1000"))); });
        const TGrowthRow Last = Form->Chart1Growth->Data()->AllRows().back();
        QVERIFY2(CutOrMissing(Swept,
                              {ExactText(Last.Moves), QStringLiteral("1"), QStringLiteral("1000")})
                     .isEmpty(),
                 qPrintable(CutOrMissing(
                     Swept, {ExactText(Last.Moves), QStringLiteral("1"), QStringLiteral("1000")})));

        QVERIFY(TabToChart(*Form));
        static_cast<void>(Next([&] {
            Key(Qt::Key_Comma);
            Key(Qt::Key_Comma);
        }));
        QCOMPARE(Player->DurationMs(), 32000);
        const std::vector<std::tuple<TVoiceOrder, Qt::KeyboardModifiers, QStringList>> Plays{
            {TVoiceOrder::OneAfterTheOther,
             Qt::NoModifier,
             {QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("32")}},
            {TVoiceOrder::Together,
             Qt::ShiftModifier,
             {QStringLiteral("999"), QStringLiteral("1"), QStringLiteral("32")}}};
        for (const auto& [Order, With, Figures] : Plays) {
            Player->SetVoiceOrder(Order);
            Key(Qt::Key_End);
            Key(Qt::Key_Left);
            const QString Playing = Next([&, With = With] {
                Key(With == Qt::NoModifier ? Qt::Key_Space : Qt::Key_Home, With);
            });
            QVERIFY2(CutOrMissing(Playing, Figures).isEmpty(),
                     qPrintable(CutOrMissing(Playing, Figures)));
            // Paused where it is, near n 999 on the way back: its figures as long as any.
            const QString Paused = Next([&] { Key(Qt::Key_Space); });
            QCOMPARE(Player->State(), TChartPlayer::TState::Paused);
            const std::optional<int> At = Form->Chart1Growth->Readout()->Marker();
            QVERIFY(At);
            const TGrowthRow Row = Form->Chart1Growth->Data()->Row(*At);
            const QStringList PauseFigures{ExactText(Row.N), ExactText(Row.Moves)};
            QVERIFY2(CutOrMissing(Paused, PauseFigures).isEmpty(),
                     qPrintable(CutOrMissing(Paused, PauseFigures)));
            Key(Qt::Key_Escape);
        }
    }

    // Every text of the sources is in every catalogue (English's: every
    // plural), plural forms and all, with the place markers of its source.
    void noCatalogueMissesAText_data() {
        QTest::addColumn<QString>("Language");
        for (const char* Language : {"en", "de", "fr", "es", "it", "pt_BR", "zh_CN"}) {
            QTest::newRow(Language) << QString::fromLatin1(Language);
        }
    }
    void noCatalogueMissesAText() {
        QFETCH(QString, Language);
        const std::vector<TSourceText> Texts = SourceTexts();
        QVERIFY2(Texts.size() > 50, "the sources' texts were not found");
        QTranslator Catalogue;
        QVERIFY(Catalogue.load(QStringLiteral(":/i18n/sortgrowth_%1.qm").arg(Language)));
        const bool PluralsOnly = Language == QLatin1String("en");
        QStringList Missing;
        for (const TSourceText& Text : Texts) {
            if (PluralsOnly && !Text.Plural) {
                continue;
            }
            const QByteArray Context = Text.Context.toUtf8();
            const QByteArray Source = Text.Source.toUtf8();
            for (const int N : Text.Plural ? std::vector<int>{0, 1, 2, 5, 21} : std::vector{-1}) {
                const QString Translated = Catalogue.translate(Context, Source, nullptr, N);
                if (Translated.isEmpty() || Markers(Translated) != Markers(Text.Source)) {
                    Missing << QStringLiteral("%1 (n %2): '%3' as '%4'")
                                   .arg(Text.Context)
                                   .arg(N)
                                   .arg(Text.Source, Translated);
                }
            }
        }
        QVERIFY2(Missing.isEmpty(), qPrintable(Missing.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TLanguagesTest)
#include "LanguagesTest.moc"
