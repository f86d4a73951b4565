#pragma once

// libtiff writes its errors and warnings to standard error unless told otherwise, and Qt's
// TIFF image plugin makes it err on every picture it reads: after the picture it probes for a
// next one at the end of the data ("Not a TIFF or MDI file, bad magic number 0"). The program
// sends those texts to the "corvane.tiff" logging category instead (debug, off by default);
// what a failed read means reaches the user through the image reader, not through them.
class TiffMessages
{
public:
    // Process-wide: libtiff's handlers are shared with the image plugin.
    static void route();
};
