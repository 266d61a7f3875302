/*
 * Checks that the window exists and journals the call; no paint message is sent from here.
 */
#include "win32/paint.h"

#include "desktop.h"
#include "format.h"
#include "journal.h"

extern "C" BOOL UpdateWindow(HWND window) {
    const bool done = win32::Desktop::instance().isWindow(window);
    win32::Journal::instance().record("UpdateWindow", win32::HandleText(window), win32::BoolText(done));
    return done ? TRUE : FALSE;
}
