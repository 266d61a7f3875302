#pragma once
// A native window class whose procedure shows every message to the test before the
// default handling. One observer at a time: the one of the live RecordingWindowClass.

#include <functional>

#include "win32/window.h"

class RecordingWindowClass {
public:
    using Observer = std::function<void(HWND, UINT, WPARAM, LPARAM)>;

    explicit RecordingWindowClass(Observer observer);
    ~RecordingWindowClass();
    RecordingWindowClass(const RecordingWindowClass&) = delete;
    RecordingWindowClass& operator=(const RecordingWindowClass&) = delete;

    HWND Create(int x, int y, int width, int height, HWND parent = nullptr) const;

    static constexpr const wchar_t* ClassName = L"RecordingWindow";
};
