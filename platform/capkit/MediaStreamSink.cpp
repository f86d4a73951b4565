/*
 * Turns delivered frames into a file: begin() opens the writer, deliver() appends frames and
 * detach() finishes the file. A mutex covers the path, mode, writer and error, while the frame
 * count and the idle state are atomics, so they can be read during a slow write. Failures are
 * stored for lastError() and lastFailure() instead of being thrown.
 */
#include "platform/capkit/MediaStreamSink.h"

#include <cerrno>
#include <cstring>

#include "platform/capkit/Kit.h"

namespace capkit {

std::shared_ptr<MediaStreamContainer> MediaStreamContainer::create(int container)
{
    if (container != AviContainer)
        return nullptr;
    return std::make_shared<MediaStreamContainer>(container);
}

std::shared_ptr<MediaStreamSink> MediaStreamSink::create(std::shared_ptr<MediaStreamContainer> container,
    const void* codec)
{
    if (!container || codec)
        return nullptr;
    return std::make_shared<MediaStreamSink>(std::move(container));
}

MediaStreamSink::MediaStreamSink(std::shared_ptr<MediaStreamContainer> container)
    : m_container(std::move(container))
{
}

MediaStreamSink::~MediaStreamSink()
{
    // In a destructor the call reaches this class's own detach(), so a file left open is finished
    // here.
    detach();
}

bool MediaStreamSink::setFilename(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_writer.isOpen()) {
        m_error = { RecordError::Kind::File, EBUSY, "the sink is writing " + m_path };
        return false;
    }
    m_path = path;
    return true;
}

std::string MediaStreamSink::getFilename() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_path;
}

bool MediaStreamSink::setSinkMode(int mode)
{
    if (mode != SinkRun && mode != SinkPause)
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    m_mode = mode;
    return true;
}

int MediaStreamSink::getSinkMode() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_mode;
}

std::string MediaStreamSink::lastError() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_error.text;
}

RecordError MediaStreamSink::lastFailure() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_error;
}

std::chrono::steady_clock::duration MediaStreamSink::idleFor() const
{
    if (m_writing)
        return {};
    using Clock = std::chrono::steady_clock;
    return Clock::now() - Clock::time_point(Clock::duration(m_lastFrame.load()));
}

void MediaStreamSink::markFrame()
{
    m_lastFrame = std::chrono::steady_clock::now().time_since_epoch().count();
}

bool MediaStreamSink::begin(const FrameType& type)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // A restarted stream continues the open file and keeps its count and error.
    if (m_writer.isOpen())
        return true;
    if (type.colourFormat != ColourRgb32) {
        m_error = {RecordError::Kind::Format, 0, "only RGB32 formats are recorded"};
        return false;
    }
    if (m_path.empty()) {
        m_error = {RecordError::Kind::File, 0, "no file name"};
        return false;
    }
    if (!m_writer.open(m_path, type.width, type.height, m_fps)) {
        m_error = m_writer.lastFailure();
        return false;
    }
    // Only a successful opening clears the old error and restarts the count.
    m_error = {};
    m_written = 0;
    markFrame();
    return true;
}

void MediaStreamSink::deliver(const Frame& frame, uint32_t, MemBufferPtr&)
{
    // Raised before the lock is taken, so waiting for it also counts as writing.
    m_writing = true;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_mode == SinkRun && m_writer.isOpen() && frame.type.colourFormat == ColourRgb32) {
            // The writer can refuse a frame without setting an error of its own, so a text is
            // supplied for that case.
            if (!m_writer.write(frame.data, frame.type.bufferSize()))
                m_error = m_writer.lastError().empty()
                    ? RecordError{RecordError::Kind::Format, 0, "the frame does not fit the file"}
                    : m_writer.lastFailure();
            m_written = m_writer.framesWritten();
        }
    }
    // Paused frames are stamped too, so a pause does not look like a silent device. The stamp
    // comes before the flag drops, or idleFor() could briefly measure from the previous frame.
    markFrame();
    m_writing = false;
}

void MediaStreamSink::detach()
{
    std::lock_guard<std::mutex> lock(m_lock);
    const bool whole = m_writer.finish();
    // An earlier error is kept, since it tells the first cause.
    if (m_error.text.empty() && (!whole || !m_writer.lastError().empty()))
        m_error = m_writer.lastFailure();
}

} // namespace capkit
