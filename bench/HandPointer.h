#pragma once
#include <QPoint>

#include <chrono>
#include <memory>
#include <vector>

// The pointer and the window manager as a hand reaches them: pointer events through the X
// server's XTEST extension (as xdotool sends them) and the requests a task bar sends, on a
// connection of its own, so it may be used from a thread beside the GUI thread. Points are
// on the screen (root window coordinates).
class HandPointer
{
public:
    HandPointer();
    ~HandPointer();
    HandPointer(const HandPointer&) = delete;
    HandPointer& operator=(const HandPointer&) = delete;

    // False without an X display or without the XTEST library.
    bool isOpen() const;

    struct Step
    {
        enum Kind { Move, Press, Release } kind;
        QPoint at;
        std::chrono::milliseconds after;   // waited before the step
    };
    // Sends the steps in order, each after its wait, and waits until the server has them.
    void play(const std::vector<Step>& steps);

    // Asks the window manager to minimise the window / to bring it back and activate it, as
    // a task bar does.
    void minimise(unsigned long window);
    void restore(unsigned long window);

private:
    struct Connection;
    std::unique_ptr<Connection> m_x;
};
