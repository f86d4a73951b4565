#pragma once
#include <QObject>

class QIODevice;

// One input on the default audio device, pushing what it captures into a sink.
// Made by AudioSourceFactory; tests install a factory whose sources they feed by hand.
class AudioSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~AudioSource() override;

    // Starts pushing into sink (not owned, must outlive the run); restarts when running.
    virtual void start(QIODevice* sink) = 0;
    virtual void stop() = 0;
};
