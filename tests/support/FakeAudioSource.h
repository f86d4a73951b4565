#pragma once
#include "framework/audio/AudioSource.h"
#include "framework/audio/AudioSourceFactory.h"

#include <QList>
#include <QPointer>

class QIODevice;

// A scripted audio device: reports the chosen device format and hands out inputs that
// deliver only what the test pushes.
class FakeAudioSource : public AudioSourceFactory
{
public:
    class Input : public AudioSource
    {
    public:
        Input(Use use, QObject* parent)
            : AudioSource(parent)
            , use(use)
        {
        }
        void start(QIODevice* sink) override { this->sink = sink; }
        void stop() override { sink = nullptr; }
        const Use use;
        QIODevice* sink = nullptr;
    };

    explicit FakeAudioSource(const SoundFormat& deviceFormat);   // installs itself
    ~FakeAudioSource() override;   // restores the default

    SoundFormat deviceFormat(const SoundFormat& wanted) override;
    AudioSource* createSource(const SoundFormat& format, Use use, QObject* parent) override;

    // Writes the block into every running input of that use.
    void push(const QByteArray& block, Use use = Use::Capture);
    int running(Use use) const;
    // Inputs of that use in creation order (one per recorder).
    QList<Input*> inputs(Use use) const;

    SoundFormat format;

private:
    QList<QPointer<Input>> m_inputs;
};
