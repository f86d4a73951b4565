/*
 * Streams from a V4L2 node: start opens it, agrees on a format, maps and queues the driver's
 * buffers, turns streaming on and launches the reader thread. The reader takes each filled buffer,
 * converts it into the base class's back buffer, publishes it if it is good and gives the buffer
 * back to the driver. Format, size and buffer list are fixed before the thread starts and released
 * only after it is joined, so the reader uses them without a lock. m_fd doubles as the running
 * state, with -1 meaning closed.
 */
#include "platform/videoinput/V4l2VideoDevice.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/videoinput/PixelConversion.h"
#include "platform/videoinput/V4l2ControlsDialog.h"

namespace videoinput {
namespace {

// A signal can interrupt an ioctl before it has done its work; that is no device error, so the
// call is repeated.
int xioctl(int fd, unsigned long request, void* arg)
{
    int r;
    do
        r = ioctl(fd, request, arg);
    while (r == -1 && errno == EINTR);
    return r;
}

bool offersSize(int fd, uint32_t format, int width, int height)
{
    v4l2_frmsizeenum size{};
    size.pixel_format = format;
    // The driver fails the call past its last entry, which ends the loop; a driver that lists no
    // sizes therefore counts as not offering the size.
    for (size.index = 0; xioctl(fd, VIDIOC_ENUM_FRAMESIZES, &size) == 0; ++size.index) {
        if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
            if (int(size.discrete.width) == width && int(size.discrete.height) == height)
                return true;
        } else if (width >= int(size.stepwise.min_width) && width <= int(size.stepwise.max_width)
            && height >= int(size.stepwise.min_height) && height <= int(size.stepwise.max_height)) {
            return true;
        }
    }
    return false;
}

bool offersFormat(int fd, uint32_t format)
{
    v4l2_fmtdesc desc{};
    desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (desc.index = 0; xioctl(fd, VIDIOC_ENUM_FMT, &desc) == 0; ++desc.index)
        if (desc.pixelformat == format)
            return true;
    return false;
}

} // namespace

V4l2VideoDevice::V4l2VideoDevice(std::string path)
    : m_path(std::move(path))
{
}

V4l2VideoDevice::~V4l2VideoDevice()
{
    stop();
}

std::string V4l2VideoDevice::captureCardName(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    v4l2_capability cap{};
    std::string name;
    if (xioctl(fd, VIDIOC_QUERYCAP, &cap) == 0) {
        // capabilities describes the whole physical device, device_caps just this node. A camera's
        // extra metadata node would pass the first but fails the second.
        const uint32_t caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
        if ((caps & V4L2_CAP_VIDEO_CAPTURE) && (caps & V4L2_CAP_STREAMING))
            name.assign(reinterpret_cast<const char*>(cap.card), strnlen(reinterpret_cast<const char*>(cap.card),
                sizeof cap.card));
    }
    ::close(fd);
    return name;
}

bool V4l2VideoDevice::start(int width, int height)
{
    m_fd = ::open(m_path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return false;
    if (!negotiate(width > 0 ? width : 640, height > 0 ? height : 480) || !mapBuffers()) {
        // mapBuffers may have failed halfway, so whatever was mapped is released; m_fd at -1 then
        // makes a later stop() return early.
        unmapBuffers();
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_stopRequested = false;
    m_thread = std::thread([this] { read(); });
    return true;
}

bool V4l2VideoDevice::negotiate(int width, int height)
{
    uint32_t format = V4L2_PIX_FMT_YUYV;
    // MJPEG is taken only if YUYV lacks the size and MJPEG exists, as with a camera that lists
    // 1920 × 1080 for MJPEG alone. Otherwise YUYV stays and the driver picks the nearest size it
    // can.
    if (!offersSize(m_fd, V4L2_PIX_FMT_YUYV, width, height) && offersFormat(m_fd, V4L2_PIX_FMT_MJPEG))
        format = V4L2_PIX_FMT_MJPEG;
    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    fmt.fmt.pix.width = uint32_t(width);
    fmt.fmt.pix.height = uint32_t(height);
    fmt.fmt.pix.pixelformat = format;
    fmt.fmt.pix.field = V4L2_FIELD_ANY;
    if (xioctl(m_fd, VIDIOC_S_FMT, &fmt) != 0)
        return false;
    // The driver may substitute another format or size and still report success, so the values it
    // wrote back are checked and used from here on.
    if (fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV && fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_MJPEG)
        return false;
    if (fmt.fmt.pix.width == 0 || fmt.fmt.pix.height == 0)
        return false;
    m_pixelFormat = fmt.fmt.pix.pixelformat;
    // YUYV takes two bytes a pixel, so a driver that leaves the stride at 0 gets 1280 for a
    // 640-pixel row. The MJPEG path does not use it.
    m_bytesPerLine = int(fmt.fmt.pix.bytesperline ? fmt.fmt.pix.bytesperline : fmt.fmt.pix.width * 2);
    setSize(int(fmt.fmt.pix.width), int(fmt.fmt.pix.height));
    return true;
}

bool V4l2VideoDevice::mapBuffers()
{
    v4l2_requestbuffers req{};
    req.count = 4;
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    // The driver may grant another count than asked; with at least two, it can fill one buffer
    // while the reader converts the other.
    if (xioctl(m_fd, VIDIOC_REQBUFS, &req) != 0 || req.count < 2)
        return false;
    for (uint32_t i = 0; i < req.count; ++i) {
        v4l2_buffer buf{};
        buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buf.memory = V4L2_MEMORY_MMAP;
        buf.index = i;
        if (xioctl(m_fd, VIDIOC_QUERYBUF, &buf) != 0)
            return false;
        void* data = mmap(nullptr, buf.length, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, buf.m.offset);
        if (data == MAP_FAILED)
            return false;
        // Recorded before queueing, so that a failure below still gets it unmapped. The position
        // in the list equals the driver's index, which read() relies on.
        m_buffers.push_back({ data, buf.length });
        if (xioctl(m_fd, VIDIOC_QBUF, &buf) != 0)
            return false;
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    return xioctl(m_fd, VIDIOC_STREAMON, &type) == 0;
}

void V4l2VideoDevice::unmapBuffers()
{
    for (const Buffer& b : m_buffers)
        munmap(b.data, b.length);
    m_buffers.clear();
}

void V4l2VideoDevice::read()
{
    while (!m_stopRequested) {
        pollfd p{ m_fd, POLLIN, 0 };
        // The timeout lets the loop look at m_stopRequested about every 100 ms even when no frames
        // come, which bounds the join in stop().
        const int r = poll(&p, 1, 100);
        if (r < 0 && errno != EINTR)
            return;
        if (r <= 0)
            continue;
        if (p.revents & (POLLERR | POLLHUP | POLLNVAL))
            return;
        v4l2_buffer buf{};
        buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buf.memory = V4L2_MEMORY_MMAP;
        if (xioctl(m_fd, VIDIOC_DQBUF, &buf) != 0) {
            // The node is opened non-blocking, so an empty queue shows up as EAGAIN and just means
            // waiting again; other errors end the reader.
            if (errno == EAGAIN)
                continue;
            return;
        }
        const auto* data = static_cast<const uint8_t*>(m_buffers[buf.index].data);
        bool ok = !(buf.flags & V4L2_BUF_FLAG_ERROR);
        if (ok && m_pixelFormat == V4L2_PIX_FMT_YUYV) {
            // A short frame would leave the conversion reading stale data: 640 × 480 at 1280 bytes
            // a line needs 614400 bytes.
            ok = size_t(buf.bytesused) >= size_t(m_bytesPerLine) * size_t(height());
            if (ok)
                yuyvToRgb(data, width(), height(), m_bytesPerLine, backBuffer().data(), true);
        } else if (ok) {
            ok = mjpegToRgb(data, buf.bytesused, width(), height(), backBuffer().data(), true);
        }
        if (ok)
            publish();
        // Done for dropped frames too, or the driver would run out of buffers to fill.
        if (xioctl(m_fd, VIDIOC_QBUF, &buf) != 0)
            return;
    }
}

void V4l2VideoDevice::stop()
{
    // The dialog writes to m_fd, so it goes before the node is closed. The QPointer is null if
    // there is none, and deleting null does nothing.
    delete m_dialog.data();
    if (m_fd < 0)
        return;
    m_stopRequested = true;
    // Joined before the buffers are unmapped, since the reader may be converting from one. A
    // reader that ended by itself still has to be joined.
    if (m_thread.joinable())
        m_thread.join();
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    xioctl(m_fd, VIDIOC_STREAMOFF, &type);
    unmapBuffers();
    ::close(m_fd);
    m_fd = -1;
}

void V4l2VideoDevice::showSettingsWindow()
{
    if (m_fd < 0)
        return;
    // Closing the window only hides it, so the same dialog is shown again; a new one is built only
    // when none exists.
    if (!m_dialog)
        m_dialog = new V4l2ControlsDialog(m_fd);
    m_dialog->show();
    m_dialog->raise();
}

} // namespace videoinput
