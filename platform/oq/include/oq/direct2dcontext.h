#pragma once
// The library's Direct2D drawing context, which its windows draw with. Nothing is drawn
// here: the context only keeps whether it is set up and at which DPI, for the
// simulation controls to show.

class Direct2dContext {
public:
    Direct2dContext() = delete;

    // Sets the context up for drawing at `dpi` (dots per inch); a second call sets it up
    // again at the new DPI.
    static void initDirect2D(int dpi);
    // Releases the context; nothing when it is not set up.
    static void uninitDirect2D();
};
