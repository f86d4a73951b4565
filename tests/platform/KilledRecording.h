#pragma once
#include <QString>

// A recording made by the program's AVI writer in a child process: `frames` frames of that
// size, each a shade of its own. Finished, the writer ends the file as a stop does; else
// the child is killed (SIGKILL) right after the last frame, as a crash or a power loss
// leaves a recording. True once the file is left so.
bool recordAvi(const QString& path, int width, int height, int frames, bool finished);
