#pragma once

#include <QSoundEffect>
#include <QUrl>
#include <memory>

// Plays one short sample asynchronously. The real one is a QSoundEffect;
// tests put a recording fake in its place, since real playback cannot be
// observed on a machine without a sound card.
class IDropSoundOutput {
public:
    virtual ~IDropSoundOutput() = default;
    // Whether a start of the sample has not finished yet.
    virtual bool IsPlaying() const = 0;
    // Starts the sample from its beginning and returns at once.
    virtual void Play() = 0;
};

// The knock a die makes on the tray floor, built into the program.
inline const QUrl DropSoundSource{QStringLiteral("qrc:/sounds/drop.wav")};

class TQtDropSoundOutput : public IDropSoundOutput {
public:
    // Starts loading at once so the first knock is not late.
    explicit TQtDropSoundOutput(const QUrl& Source = DropSoundSource);
    bool IsPlaying() const override;
    void Play() override;
    // Loading, Ready, or Error when the sample is missing or not a WAVE.
    QSoundEffect::Status Status() const;

private:
    QSoundEffect Effect;
};

// The drop sound as the game asks for it: at most one at a time. A request
// while one is still sounding is dropped, neither restarting nor overlapping
// it, so several dice landing together give one knock. A missing sample or
// a machine without audio output gives silence and no complaint.
class TDropSound {
public:
    // Plays through a QSoundEffect on the built-in sample.
    TDropSound();
    explicit TDropSound(std::unique_ptr<IDropSoundOutput> Output);

    // SoundOn is the player's switch; when off, nothing happens.
    void PlayDropSound(bool SoundOn);

    IDropSoundOutput& Output() { return *SoundOutput; }

private:
    std::unique_ptr<IDropSoundOutput> SoundOutput;
};
