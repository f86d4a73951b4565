#pragma once
#include "platform/capkit/AviWriter.h"
#include "platform/capkit/Sink.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>

namespace capkit {

// The container of a media-stream sink; only AVI exists.
class MediaStreamContainer
{
public:
    static constexpr int AviContainer = 1;   // MSC_AviContainer
    static std::shared_ptr<MediaStreamContainer> create(int container);
    int type() const { return m_type; }
    explicit MediaStreamContainer(int type) : m_type(type) {}

private:
    int m_type;
};

// Records the stream into an uncompressed AVI file (RGB32 formats only). The file opens
// when a stream starts with the sink; frames are written in mode 1 (run), none in mode 2
// (pause); it is finalised when the grabber gets another sink or the last holder lets the
// sink go. Nothing throws on the kit thread: a failure ends the writing, keeps what was
// written and is told by lastError().
class MediaStreamSink : public Sink
{
public:
    // codec: none (uncompressed) is the only one.
    static std::shared_ptr<MediaStreamSink> create(std::shared_ptr<MediaStreamContainer> container,
        const void* codec = nullptr);
    explicit MediaStreamSink(std::shared_ptr<MediaStreamContainer> container);
    ~MediaStreamSink() override;

    // Refused while a file is open (lastFailure says so).
    [[nodiscard]] bool setFilename(const std::string& path);
    std::string getFilename() const;
    bool setSinkMode(int mode);
    int getSinkMode() const;
    std::string lastError() const;
    RecordError lastFailure() const;
    // Never waits for a frame being written.
    int64_t framesWritten() const { return m_written; }
    // How long the stream has brought no frame since its start or its last frame; zero while
    // a frame is being written, since a slow disk holds the stream up, not the device.
    std::chrono::steady_clock::duration idleFor() const;

protected:
    bool begin(const FrameType& type) override;
    void deliver(const Frame& frame, uint32_t frameNumber, MemBufferPtr& buffer) override;
    void detach() override;

private:
    friend class Grabber;
    void markFrame();
    double m_fps = 15.0;   // set by the grabber before begin
    std::shared_ptr<MediaStreamContainer> m_container;
    mutable std::mutex m_lock;
    std::string m_path;
    int m_mode = 1;
    AviWriter m_writer;
    RecordError m_error;
    std::atomic<int64_t> m_written{ 0 };
    std::atomic<bool> m_writing{ false };
    std::atomic<std::chrono::steady_clock::rep> m_lastFrame{ 0 };   // since the clock's epoch
};

} // namespace capkit
