/*
 * Routes messages through one atomic callback that is never null, because setCallback puts
 * writeToStderr in place of a null pointer; post can therefore call it unchecked.
 */
#include "camerasdk/platform/MessageSink.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace {

void writeToStderr(const char* caption, const char* text)
{
    // One line: texts written for a box carry their own line breaks.
    std::string line = caption ? caption : "";
    line += ": ";
    line += text ? text : "";
    // Trailing breaks go first, or the loop below would turn them into trailing spaces.
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    for (char& c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

std::atomic<MessageCallback> g_callback{writeToStderr};

} // namespace

void MessageSink::post(const char* caption, const char* text)
{
    g_callback.load()(caption, text);
}

MessageCallback MessageSink::setCallback(MessageCallback callback)
{
    return g_callback.exchange(callback ? callback : writeToStderr);
}
