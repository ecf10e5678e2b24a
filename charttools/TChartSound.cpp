// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartSound.h"

#include "ChartExport.h"
#include "MenuWorkarounds.h"

#include <QAccessible>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

// A play that the stream owns and the chart still steers (its pace) while it
// lasts.
class TSharedPlay : public TSoundSource {
public:
    explicit TSharedPlay(std::shared_ptr<TGrowthPlay> Shared) : Play(std::move(Shared)) {}
    std::optional<Tone::TSoundAt> Next() override { return Play->Next(); }

private:
    std::shared_ptr<TGrowthPlay> Play;
};

} // namespace

TChartSound::TChartSound(TChart* OnChart, const TGrowthModel* Growth, const TCurveView* Drawn,
                         TChartPlayer* ChartPlayer, TChartReadout* Readout, TSaveFolder* Folder,
                         TAnnouncer* Announcer)
    : QObject(OnChart), Chart(OnChart), Model(Growth), Drawing(Drawn), Player(ChartPlayer),
      Speaker(new TSoundOutput(this)), SoundEntry(new QAction(this)),
      SaveWavEntry(new QAction(this)), SaveFolder(Folder), Teller(Announcer) {
    SoundEntry->setText(tr("Sound"));
    SoundEntry->setCheckable(true);
    SoundEntry->setChecked(true);
    SaveWavEntry->setText(tr("Save sound as WAV…"));
    connect(SaveWavEntry, &QAction::triggered, this, &TChartSound::SaveSoundAsWav);
    connect(SoundEntry, &QAction::toggled, this, [this](bool On) {
        if (!On) {
            Speaker->Release();
        }
    });
    // No look for the output at the menu (see MayLookForSoundOutput).
    connect(Chart, &TChart::MenuAboutToShow, this, &TChartSound::Refresh);

    connect(Player, &TChartPlayer::HeadStarted, this, [this](const TPlayhead& From) {
        LookForOutput();
        if (!SoundOn()) {
            return;
        }
        auto Play = std::make_shared<TGrowthPlay>(View(), From);
        Sounding = Play;
        Speaker->Play(std::make_unique<TSharedPlay>(std::move(Play)));
    });
    // A play that reached its end ends its sound there too, by itself: the
    // sound runs a little behind the picture, and a release would cut it short.
    connect(Player, &TChartPlayer::HeadStopped, this, [this](bool Reached) {
        Sounding.reset();
        if (!Reached) {
            Speaker->Release();
        }
    });
    connect(Player, &TChartPlayer::DurationChanged, this, [this](int Ms) {
        if (const auto Play = Sounding.lock()) {
            Play->SetDurationMs(Ms);
        }
    });
    // A note for the point a marker key steps to, the first key's too: just
    // after the key, where the first look for the output is made (see
    // SoundNote). Keys faster than that sound the newest.
    connect(Readout, &TChartReadout::MarkerStepped, this, [this](double N) {
        if (Player->State() != TChartPlayer::TState::Stopped) {
            return;
        }
        const bool Waiting = PendingNote.has_value();
        PendingNote = N;
        if (!Waiting) {
            QTimer::singleShot(0, this, &TChartSound::SoundNote);
        }
    });
    connect(Speaker, &TSoundOutput::AvailabilityChanged, this, &TChartSound::ShowAvailability);
    // The play goes on, unheard: said once, as the sink stops at the loss
    // and the next play or note looks again.
    connect(Speaker, &TSoundOutput::LostWhilePlaying, this, [this] {
        if (Player->State() == TChartPlayer::TState::Playing) {
            Teller->Announce(tr("Sound lost: no sound output"));
        }
    });
    Player->SetOutputMissing(
        [this] { return SoundEntry->isChecked() && Speaker->WhyUnavailable().has_value(); });
    Refresh();
}

void TChartSound::SoundNote() {
    const std::optional<double> N = std::exchange(PendingNote, std::nullopt);
    if (!N || !MayLookForSoundOutput()) {
        return;
    }
    LookForOutput();
    if (!SoundOn() || Player->State() != TChartPlayer::TState::Stopped) {
        return;
    }
    Speaker->Play(std::make_unique<TGrowthNote>(View(), Drawing->DrawnX(*N)));
}

void TChartSound::LookForOutput() {
    static_cast<void>(Speaker->Unavailable());
}

void TChartSound::ShowAvailability() {
    const std::optional<QString>& WhyNone = Speaker->WhyUnavailable();
    // A menu entry has no description of its own for a screen reader, so its
    // name says it too. It stays enabled: a menu's arrow keys pass over a
    // disabled entry, whose state would then never be heard.
    SoundEntry->setText(WhyNone ? tr("Sound, off, no sound output") : tr("Sound"));
    SoundEntry->setToolTip(WhyNone.value_or(QString()));
    SoundEntry->setStatusTip(WhyNone.value_or(QString()));
}

void TChartSound::Refresh() {
    SaveWavEntry->setEnabled(Model->Count() > 0);
}

TSoundView TChartSound::View() const {
    TSoundView Sound;
    const std::vector<TGrowthCurve>& Curves = Model->Curves();
    for (int K = 0; K < static_cast<int>(Curves.size()); ++K) {
        TSoundCurve Heard{Curves[static_cast<std::size_t>(K)].Voice,
                          Curves[static_cast<std::size_t>(K)].Role,
                          {}};
        Heard.Points.reserve(static_cast<std::size_t>(Model->Count()));
        for (int Row = 0; Row < Model->Count(); ++Row) {
            if (const std::optional<QPointF> P = Drawing->DataPoint(Row, K)) {
                Heard.Points.push_back(*P);
            }
        }
        Sound.Curves.push_back(std::move(Heard));
    }
    Sound.X = {Chart->AxisX()->min(), Chart->AxisX()->max()};
    Sound.Y = {Chart->AxisY()->min(), Chart->AxisY()->max()};
    Sound.Scale = Drawing->Scale();
    return Sound;
}

std::vector<qint16> TChartSound::PlaySound(Tone::TPart Part) const {
    const std::optional<TPlayhead> Head = Player->PlayInView();
    if (!Head) {
        return {};
    }
    TGrowthPlay Play(View(), *Head);
    return RenderSound(Play, Part);
}

void TChartSound::SaveSoundAsWav() {
    SaveFolder->Save(
        {tr("Save sound as WAV"), QStringLiteral("wav"), tr("WAV sound (*.wav);;All files (*)")},
        [this](const QString& Path, qsizetype /*Filter*/) {
            return SaveWhole(Path, WavBytes(PlaySound()));
        });
}
