/*
 * Passes window messages to the observer through a file-wide pointer, since a window procedure
 * receives no object of ours. The constructor sets the pointer and registers the class, and the
 * destructor clears it, so windows that outlive the object get default handling only.
 */
#include "support/recordingwindowclass.h"

namespace {

RecordingWindowClass::Observer* g_observer = nullptr;

LRESULT RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Calling an empty std::function would throw, so that is checked as well.
    if (g_observer != nullptr && *g_observer) {
        (*g_observer)(window, message, wParam, lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

RecordingWindowClass::RecordingWindowClass(Observer observer) {
    g_observer = new Observer(std::move(observer));
    WNDCLASSEXW windowClass;
    windowClass.lpfnWndProc = RecordingProcedure;
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);  // registered once per process; later calls find it there
}

RecordingWindowClass::~RecordingWindowClass() {
    delete g_observer;
    g_observer = nullptr;
}

HWND RecordingWindowClass::Create(int x, int y, int width, int height, HWND parent) const {
    return CreateWindowExW(0, ClassName, L"title", parent != nullptr ? WS_CHILD : 0, x, y, width, height,
                           parent, nullptr, nullptr, nullptr);
}
