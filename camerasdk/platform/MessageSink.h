#pragma once
// Where the library's messages go in place of message boxes. The callback must return at
// once: messages come from the processing thread and from callers holding the frame lock.

using MessageCallback = void (*)(const char* caption, const char* text);

class MessageSink
{
public:
    // Hands the message to the installed callback; the default writes one line to stderr.
    static void post(const char* caption, const char* text);
    // Installs a callback (nullptr restores the default) and returns the previous one.
    static MessageCallback setCallback(MessageCallback callback);
};
