/*
 * Plays pointer steps and window requests over a private X connection. The constructor opens the
 * display and looks up the two XTEST functions; play() needs all three, while minimise() and
 * restore() need only the display. Requests are flushed or synchronised before a call returns, as
 * Xlib would otherwise keep them in its buffer.
 */
#include "bench/HandPointer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dlfcn.h>

#include <thread>

namespace {
// libXtst comes with xdotool; it is opened at run time, so no headers are needed for it.
using FakeMotion = int (*)(Display*, int, int, int, unsigned long);
using FakeButton = int (*)(Display*, unsigned int, int, unsigned long);
}

struct HandPointer::Connection
{
    Display* display = nullptr;
    void* xtest = nullptr;
    FakeMotion fakeMotion = nullptr;
    FakeButton fakeButton = nullptr;
};

HandPointer::HandPointer() : m_x(std::make_unique<Connection>())
{
    m_x->display = XOpenDisplay(nullptr);
    m_x->xtest = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (m_x->xtest) {
        // A missing function leaves a null pointer, which isOpen() reports.
        m_x->fakeMotion = reinterpret_cast<FakeMotion>(dlsym(m_x->xtest, "XTestFakeMotionEvent"));
        m_x->fakeButton = reinterpret_cast<FakeButton>(dlsym(m_x->xtest, "XTestFakeButtonEvent"));
    }
}

HandPointer::~HandPointer()
{
    // The display goes first: libXtst hooks its own code into the closing of a display it has
    // used, so it must still be loaded then.
    if (m_x->display)
        XCloseDisplay(m_x->display);
    if (m_x->xtest)
        dlclose(m_x->xtest);
}

bool HandPointer::isOpen() const
{
    return m_x->display && m_x->fakeMotion && m_x->fakeButton;
}

void HandPointer::play(const std::vector<Step>& steps)
{
    if (!isOpen())
        return;
    for (const Step& step : steps) {
        if (step.after.count() > 0)
            std::this_thread::sleep_for(step.after);
        switch (step.kind) {
        case Step::Move:
            // Screen -1 means the one the pointer is on.
            m_x->fakeMotion(m_x->display, -1, step.at.x(), step.at.y(), CurrentTime);
            break;
        case Step::Press:
        case Step::Release:
            // A button event carries no position, so the pointer is moved to the point first.
            m_x->fakeMotion(m_x->display, -1, step.at.x(), step.at.y(), CurrentTime);
            m_x->fakeButton(m_x->display, Button1, step.kind == Step::Press, CurrentTime);
            break;
        }
        // Sent before the next step's sleep; left in the buffer, the steps would arrive together
        // and lose their spacing.
        XFlush(m_x->display);
    }
    XSync(m_x->display, False);
}

void HandPointer::minimise(unsigned long window)
{
    if (!m_x->display)
        return;
    XIconifyWindow(m_x->display, window, DefaultScreen(m_x->display));
    // Waits for the server only; the window manager may act later.
    XSync(m_x->display, False);
}

void HandPointer::restore(unsigned long window)
{
    if (!m_x->display)
        return;
    // _NET_ACTIVE_WINDOW from a pager or task bar (source 2), which also de-iconifies.
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_x->display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the root window with these masks, the message reaches the window manager, which
    // listens there, and not the window itself.
    XSendEvent(m_x->display, DefaultRootWindow(m_x->display), False,
        SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(m_x->display, False);
}
