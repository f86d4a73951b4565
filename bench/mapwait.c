/* Waits for the program's main window to be shown and says when: it prints "ready" once it
   watches the screen, then, when a window of the normal type named "Corvane" is mapped, its
   id and the time of the mapping in milliseconds since the epoch. The start-up benchmark
   starts the program after "ready": no polling delay is added to what it measures.
   Usage: bench_mapwait TIMEOUT-MS */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/time.h>

static long long nowMs(void)
{
    struct timeval t;
    gettimeofday(&t, NULL);
    return (long long)t.tv_sec * 1000 + t.tv_usec / 1000;
}

static int isNormal(Display* display, Window window)
{
    Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    Atom normal = XInternAtom(display, "_NET_WM_WINDOW_TYPE_NORMAL", False);
    Atom actual;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    int found = 0;
    if (XGetWindowProperty(display, window, type, 0, 16, False, XA_ATOM, &actual, &format, &count, &after, &data)
            == Success
        && data && format == 32) {
        for (unsigned long i = 0; i < count; ++i)
            found = found || ((Atom*)data)[i] == normal;
    }
    if (data)
        XFree(data);
    return found;
}

static int isNamed(Display* display, Window window)
{
    char* name = NULL;
    int named = XFetchName(display, window, &name) && name && strcmp(name, "Corvane") == 0;
    if (name)
        XFree(name);
    return named;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s TIMEOUT-MS\n", argv[0]);
        return 2;
    }
    const long long deadline = nowMs() + atoll(argv[1]);
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);
    /* A window mapped before its name or type is set is watched until they are. */
    Window mapped[64];
    long long mappedAt[64];
    int mappedCount = 0;
    while (nowMs() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            Window window = 0;
            long long at = 0;
            if (event.type == MapNotify) {
                window = event.xmap.window;
                at = nowMs();
                if (mappedCount < 64) {
                    mapped[mappedCount] = window;
                    mappedAt[mappedCount++] = at;
                    XSelectInput(display, window, PropertyChangeMask);
                }
            } else if (event.type == PropertyNotify) {
                for (int i = 0; i < mappedCount; ++i)
                    if (mapped[i] == event.xproperty.window) {
                        window = mapped[i];
                        at = mappedAt[i];
                    }
            }
            if (window && isNamed(display, window) && isNormal(display, window)) {
                printf("%lu %lld\n", (unsigned long)window, at);
                return 0;
            }
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(display), &fds);
        struct timeval wait = { 0, 20000 };
        select(ConnectionNumber(display) + 1, &fds, NULL, NULL, &wait);
    }
    return 1;
}
