#pragma once
#include "framework/audio/SoundFormat.h"

#include <QIODevice>

// Write-only sink that measures each block's peak against the format's full scale.
class AudioInfo : public QIODevice
{
    Q_OBJECT
public:
    AudioInfo(const SoundFormat& format, QObject* parent = nullptr);

    // 0 to 1: the peak of the last block.
    double level() const { return m_level; }
    quint16 maxAmplitude() const { return m_maxAmplitude; }

signals:
    void update();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    SoundFormat m_format;
    quint16 m_maxAmplitude = 0;
    double m_level = 0;
};
