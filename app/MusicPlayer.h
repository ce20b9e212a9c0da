#pragma once

#include "app/PieceDecoder.h"
#include "app/PulseOutput.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// A player of one music file at a time, as the music logic uses it: choose
// the file, open it, play it with a notification when it ends, close it.
class IMusicPlayer {
public:
    using TNotifyHandler = std::function<void()>;
    using TFailureHandler = std::function<void(const QString& Error)>;

    virtual ~IMusicPlayer() = default;

    virtual void SetFileName(const QString& FileName) = 0;
    virtual QString FileName() const = 0;
    // Prepares the current file. False, with a reason naming the file, when
    // it is missing or not a sound file it can play (a WAVE file, or an Ogg
    // Vorbis file by the name ending ".ogg"); the player then stays closed.
    virtual bool Open(QString* Error) = 0;
    // Starts an open file from its beginning and returns at once.
    virtual void Play() = 0;
    // Stops at once and forgets the file's contents. No notification follows.
    // Closing a player that is not open does nothing.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsPlaying() const = 0;

    // OnNotify: a piece that was playing has come to its end.
    // OnFailed: a piece that opened turned out not to be playable.
    // Both arrive later from the event loop, never from inside a call above,
    // and never for a piece that has been closed meanwhile.
    void SetHandlers(TNotifyHandler OnNotify, TFailureHandler OnFailed)
    {
        NotifyHandler = std::move(OnNotify);
        FailureHandler = std::move(OnFailed);
    }

protected:
    void Notify() const
    {
        if (NotifyHandler)
            NotifyHandler();
    }
    void Failed(const QString& Error) const
    {
        if (FailureHandler)
            FailureHandler(Error);
    }

private:
    TNotifyHandler NotifyHandler;
    TFailureHandler FailureHandler;
};

// The real player. A piece is decoded on a thread of its own (see
// TPieceDecoder) and played through the sound server with a large buffer
// (see TPulseOutput), so that music keeps the program awake a few times a
// second rather than fifty. Without a sound server a piece never ends, so
// the music simply stays silent; it is decoded all the same, and a damaged
// one reported.
class TMusicPlayer : public QObject, public IMusicPlayer {
public:
    explicit TMusicPlayer(QObject* Parent = nullptr);
    ~TMusicPlayer() override;

    void SetFileName(const QString& FileName) override;
    QString FileName() const override;
    bool Open(QString* Error) override;
    void Play() override;
    void Close() override;
    bool IsOpen() const override;
    bool IsPlaying() const override;

private:
    void DecoderEvent(TPieceDecoder::TEvent Event);
    void StartOutput();

    QString CurrentFile;
    std::unique_ptr<TPieceDecoder> Decoder;   // present while open
    std::unique_ptr<TPulseOutput> Output;     // present while it plays to a sound server
    bool Playing = false;     // asked to play, and neither ended nor closed
    bool LeadReady = false;   // enough is decoded to start the output
    // Counts opens, so that a notification queued for a piece that has
    // since been closed is recognised and dropped.
    quint64 Generation = 0;
};
