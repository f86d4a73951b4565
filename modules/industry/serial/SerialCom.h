#pragma once
#include "modules/industry/serial/GaugeStream.h"

#include <QList>
#include <QObject>

class QSerialPort;
class QTimer;

// The link to the height gauge on a serial port: chooses the port whose description holds
// "Mitutoyo" (the last one listed), sends "1\r" every 400 ms, polls the port every 20 ms,
// and hands on the reading of each reply that is whole and answers an open request in order
// (GaugeStream); 5000 ms without a reading close it. After a connect or a resume it asks
// nothing until the port has gone quiet and drops what came meanwhile: no reply to a request
// from before is ever handed on.
// Everything runs on the GUI thread through three repeating timers; the link owns the
// port and the timers and has no parent (the XYZ module owns it).
class SerialCom : public QObject
{
    Q_OBJECT

public:
    SerialCom();
    ~SerialCom() override;

    // Chooses, opens and configures the instrument's port; noDeviceFoundSignal() when none opens.
    void connectToDMXPort();
    // Connects when not connected, then starts the three timers (also after a failed connection).
    void startSampling();
    // Stops the timers; the port stays open.
    void pause();
    // Goes on after a pause or a lost connection; nothing to do while sampling on an open link.
    void resume();
    // The timers run: requests go out (also while a connection is still being tried).
    bool isSampling() const;

    bool isConnected() const { return m_connected; }
    // For tests only: the sample, read and time-out intervals (400, 20, 5000 ms).
    void setIntervals(int sampleMs, int readMs, int timeoutMs);

signals:
    void msgReceivedSignal(QList<double> values);
    void msgTimeOutSignal();
    void noDeviceFoundSignal();

public slots:
    // 0 no complete reply yet, 911 an error reply and no reading, 1 replies consumed (with or
    // without a reading).
    int checkMsg();
    void sample();
    void closePort();

private:
    void portFailed();
    void stopTimers();
    // Drops what the gauge sent while nobody read; nothing is asked until the port is quiet.
    void startAfresh();
    // While settling, after what arrived was dropped: once quiet, the first request goes out.
    void settle();

    QSerialPort* m_port;
    bool m_connected = false;
    QList<double> m_values;
    QTimer* m_sampleTimer;
    QTimer* m_readTimer;
    QTimer* m_timeoutTimer;
    GaugeStream m_stream;
    int m_sampleMs = 400;
    int m_readMs = 20;
    int m_timeoutMs = 5000;
};
