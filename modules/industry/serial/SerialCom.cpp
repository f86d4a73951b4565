#include "modules/industry/serial/SerialCom.h"

#include "framework/ui/Trace.h"
#include "platform/serial/SerialPortLister.h"

#include <QSerialPort>
#include <QTimer>

SerialCom::SerialCom()
    : QObject(nullptr)
    , m_port(new QSerialPort)
    , m_sampleTimer(new QTimer(this))
    , m_readTimer(new QTimer(this))
    , m_timeoutTimer(new QTimer(this))
{
    CV_TRACE();
    // A coarse timer may end the 5000 ms up to 5 % early.
    m_timeoutTimer->setTimerType(Qt::PreciseTimer);
    connect(m_sampleTimer, &QTimer::timeout, this, &SerialCom::sample, Qt::DirectConnection);
    connect(m_readTimer, &QTimer::timeout, this, &SerialCom::checkMsg, Qt::DirectConnection);
    connect(m_timeoutTimer, &QTimer::timeout, this, &SerialCom::closePort, Qt::DirectConnection);
    // A vanished port (an unplugged instrument) reports an error on every pass of the
    // event loop: the link closes at once instead of spinning until the time-out.
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError)
            QMetaObject::invokeMethod(this, &SerialCom::portFailed, Qt::QueuedConnection);
    });
}

SerialCom::~SerialCom()
{
    CV_TRACE();
    stopTimers();
    if (m_port->isOpen()) {
        m_port->flush();
        m_port->close();
    }
    delete m_port;
}

void SerialCom::setIntervals(int sampleMs, int readMs, int timeoutMs)
{
    m_sampleMs = sampleMs;
    m_readMs = readMs;
    m_timeoutMs = timeoutMs;
    m_stream.setPeriods(sampleMs, timeoutMs);
}


void SerialCom::connectToDMXPort()
{
    CV_TRACE();
    m_connected = false;
    m_port->close();

    // With several instruments the last one listed is used; without one, the port chosen
    // by an earlier attempt is tried again.
    const QList<SerialPortEntry> ports = SerialPortLister::instance().availablePorts();
    for (const SerialPortEntry& entry : ports) {
        CV_TRACE() << "Name        : " << entry.portName;
        CV_TRACE() << "Description : " << entry.description;
        CV_TRACE() << "Manufacturer: " << entry.manufacturer;
        if (entry.description.contains(QLatin1String("Mitutoyo")))
            m_port->setPortName(entry.portName);
    }
    if (m_port->portName().isEmpty() || !m_port->open(QIODevice::ReadWrite)) {
        CV_TRACE() << "port is not open";
        emit noDeviceFoundSignal();
        return;
    }
    m_port->setBaudRate(QSerialPort::Baud9600, QSerialPort::AllDirections);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_port->waitForReadyRead(16);
    // A reply that reaches the port now answers a request from before it was closed.
    m_stream.forgetRequests();
    startAfresh();
    m_connected = true;
}

void SerialCom::startSampling()
{
    CV_TRACE();
    if (!m_connected)
        connectToDMXPort();
    m_sampleTimer->start(m_sampleMs);
    m_readTimer->start(m_readMs);
    // While the port settles nothing is asked: the time-out counts from the first request
    // (settle() starts it again); only a port that keeps talking for longer is given up.
    m_timeoutTimer->start(m_connected && m_stream.isSettling() ? m_stream.longestSettling() : m_timeoutMs);
}

void SerialCom::pause()
{
    CV_TRACE();
    stopTimers();
}

void SerialCom::resume()
{
    CV_TRACE();
    if (m_connected && isSampling())
        return;
    // Replies that came in while paused, or are still on their way, answer requests from
    // before: the object may have moved since.
    if (m_connected)
        startAfresh();
    startSampling();
}

void SerialCom::startAfresh()
{
    QByteArray unread;
    if (m_port->isOpen()) {
        unread = m_port->readAll();
        m_port->clear(QSerialPort::Input);
    }
    m_stream.startAfresh(unread);
}

void SerialCom::settle()
{
    if (!m_stream.settled())
        return;
    CV_TRACE() << "settled after" << m_stream.quietNeeded() << "ms of quiet";
    // The gauge has its whole time-out to answer the first request, sent now.
    if (m_timeoutTimer->isActive())
        m_timeoutTimer->start(m_timeoutMs);
    if (m_sampleTimer->isActive())
        m_sampleTimer->start(m_sampleMs);
    sample();
}

bool SerialCom::isSampling() const
{
    return m_sampleTimer->isActive();
}

void SerialCom::sample()
{
    if (!m_connected || !m_port->isOpen() || m_stream.isSettling())
        return;
    m_port->flush();
    if (m_port->write("1\r", 2) == 2)
        m_stream.requestSent();
}

int SerialCom::checkMsg()
{
    QByteArray bytes;
    if (m_port->isOpen()) {
        bytes = m_port->readAll();
        m_port->flush();
    }
    const bool settling = m_connected && m_stream.isSettling();
    // Consumed whole before anything is handed on: a slot that runs an event loop may poll again.
    const GaugeStream::Arrival arrival = m_stream.arrived(bytes);
    if (settling) {
        settle();
        return 0;
    }
    // Only a usable reading is a sign of life: an instrument that answers nothing else times
    // out instead of showing a wrong height.
    if (m_connected) {
        for (double reading : arrival.readings) {
            m_timeoutTimer->start(m_timeoutMs);
            m_values = QList<double> {reading};
            emit msgReceivedSignal(m_values);
        }
    }
    if (arrival.error && arrival.readings.isEmpty())
        return 911;
    return arrival.replies ? 1 : 0;
}

void SerialCom::closePort()
{
    CV_TRACE();
    if (m_port->isOpen()) {
        m_port->flush();
        m_port->close();
    }
    stopTimers();
    const bool wasConnected = m_connected;
    m_connected = false;
    m_stream.forgetRequests();
    if (wasConnected)
        emit msgTimeOutSignal();
}

void SerialCom::portFailed()
{
    if (!m_port->isOpen())
        return;
    CV_TRACE() << m_port->error();
    closePort();
}

void SerialCom::stopTimers()
{
    m_sampleTimer->stop();
    m_readTimer->stop();
    m_timeoutTimer->stop();
}
