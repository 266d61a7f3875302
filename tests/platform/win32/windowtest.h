#pragma once
// A fixture for the window system's tests: a window class whose procedure writes the
// messages a test looks at into a log as readable lines, lets the test answer any
// message itself, and otherwise runs the default processing.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/simdesktoptest.h"
#include "win32/messages.h"
#include "win32/window.h"

class WindowTest : public SimDesktopTest {
protected:
    using Responder = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

    void SetUp() override {
        SimDesktopTest::SetUp();
        s_current = this;
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = &WindowTest::Procedure;
        windowClass.lpszClassName = kClassName;
        RegisterClassExW(&windowClass);  // once per process; later calls find it there
    }

    void TearDown() override {
        SimDesktopTest::TearDown();
        s_current = nullptr;
    }

    HWND Create(DWORD style, RECT rect, HWND parent = nullptr, DWORD exStyle = 0,
                const char* name = nullptr) {
        const HWND window =
            CreateWindowExW(exStyle, kClassName, L"test", style, rect.left, rect.top, rect.right - rect.left,
                            rect.bottom - rect.top, parent, nullptr, nullptr, nullptr);
        if (name != nullptr) {
            m_names[window] = name;
        }
        return window;
    }

    // Every message described below, in order.
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        for (const Entry& entry : m_entries) {
            lines.push_back(entry.text);
        }
        return lines;
    }

    // The log's lines of these messages only.
    std::vector<std::string> Logged(std::initializer_list<UINT> messages) const {
        std::vector<std::string> lines;
        for (const Entry& entry : m_entries) {
            if (std::find(messages.begin(), messages.end(), entry.message) != messages.end()) {
                lines.push_back(entry.text);
            }
        }
        return lines;
    }

    static std::string Rect(const RECT& rect) {
        return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
               std::to_string(rect.right) + "," + std::to_string(rect.bottom) + ")";
    }

    // A handle as the journal writes it.
    static std::string Handle(const void* handle) {
        char text[32];
        std::snprintf(text, sizeof text, "0x%zx",
                      static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(handle)));
        return text;
    }

    static constexpr const wchar_t* kClassName = L"Win32TestWindow";

    void ClearLog() { m_entries.clear(); }

    Responder m_respond;
    std::function<void(HWND, UINT, WPARAM, LPARAM)> m_observe;

private:
    struct Entry {
        UINT message;
        std::string text;
    };

    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        WindowTest* test = s_current;
        if (test == nullptr) {
            return DefWindowProcW(window, message, wParam, lParam);
        }
        test->record(window, message, wParam, lParam);
        if (test->m_observe) {
            test->m_observe(window, message, wParam, lParam);
        }
        if (test->m_respond) {
            if (const std::optional<LRESULT> answer = test->m_respond(window, message, wParam, lParam)) {
                return *answer;
            }
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    void record(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        const std::string text = Describe(message, wParam, lParam);
        if (text.empty()) {
            return;
        }
        const auto name = m_names.find(window);
        const std::string line = name != m_names.end() ? name->second + " " + text : text;
        m_entries.push_back(Entry{message, line});
    }

    std::string NameOf(HWND window) const {
        if (window == nullptr) {
            return "null";
        }
        const auto name = m_names.find(window);
        return name != m_names.end() ? name->second : "?";
    }

    static std::string Words(LPARAM value) {
        return std::to_string(static_cast<SHORT>(LOWORD(value))) + "," +
               std::to_string(static_cast<SHORT>(HIWORD(value)));
    }

    std::string Describe(UINT message, WPARAM wParam, LPARAM lParam) const {
        switch (message) {
            case WM_SHOWWINDOW:
                return "WM_SHOWWINDOW " + std::to_string(wParam);
            case WM_SIZE:
                return "WM_SIZE " + std::to_string(wParam) + " " + Words(lParam);
            case WM_MOVE:
                return "WM_MOVE " + Words(lParam);
            case WM_WINDOWPOSCHANGED: {
                const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
                return "WM_WINDOWPOSCHANGED " + std::to_string(position->x) + "," +
                       std::to_string(position->y) + " " + std::to_string(position->cx) + "x" +
                       std::to_string(position->cy) + " flags 0x" + Hex(position->flags);
            }
            case WM_ACTIVATE:
                return "WM_ACTIVATE " + std::to_string(LOWORD(wParam)) +
                       (HIWORD(wParam) != 0 ? " minimised" : "") + " other " +
                       NameOf(reinterpret_cast<HWND>(lParam));
            case WM_SETFOCUS:
                return "WM_SETFOCUS from " + NameOf(reinterpret_cast<HWND>(wParam));
            case WM_KILLFOCUS:
                return "WM_KILLFOCUS to " + NameOf(reinterpret_cast<HWND>(wParam));
            case WM_DESTROY:
                return "WM_DESTROY";
            case WM_CLOSE:
                return "WM_CLOSE";
            default:
                return {};
        }
    }

    static std::string Hex(UINT value) {
        char text[16];
        std::snprintf(text, sizeof text, "%x", value);
        return text;
    }

    static inline WindowTest* s_current = nullptr;
    std::map<HWND, std::string> m_names;
    std::vector<Entry> m_entries;
};
