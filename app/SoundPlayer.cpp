#include "app/SoundPlayer.h"

TQtDropSoundOutput::TQtDropSoundOutput(const QUrl& Source) { Effect.setSource(Source); }

bool TQtDropSoundOutput::IsPlaying() const { return Effect.isPlaying(); }

void TQtDropSoundOutput::Play()
{
    // A sample that failed to load would only be retried and fail again.
    if (Effect.status() == QSoundEffect::Error)
        return;
    Effect.play();
}

QSoundEffect::Status TQtDropSoundOutput::Status() const { return Effect.status(); }

TDropSound::TDropSound() : TDropSound(std::make_unique<TQtDropSoundOutput>()) {}

TDropSound::TDropSound(std::unique_ptr<IDropSoundOutput> Output) : SoundOutput(std::move(Output)) {}

void TDropSound::PlayDropSound(bool SoundOn)
{
    // QSoundEffect::play() on a sounding effect starts it over; the knock
    // must instead run to its end, so a request meanwhile is dropped.
    if (!SoundOn || SoundOutput->IsPlaying())
        return;
    SoundOutput->Play();
}
