#pragma once
// A view of the window class library for tests: a window made from a layout object
// inside another window, which records every message that its message map sees, with
// the handle attached at that moment, and handles a message only when the test says so.

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "oq/vexaapi.h"
#include "oq/vexawindowimpl.h"

class TestView : public OQ::CVexaWindowImpl<TestView> {
public:
    struct Seen {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        HVEXAWND attached = nullptr;
    };
    using Handler = std::function<BOOL(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

    BOOL ProcessWindowMessage(HWND /*window*/, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD /*msgMapId*/) override {
        seen.push_back(Seen{message, wParam, lParam, m_hVexaWnd});
        return handler ? handler(message, wParam, lParam, result) : FALSE;
    }

    HVEXAWND Create(HVEXAWND parent, UINT objectId) {
        HVEXAWND window = nullptr;
        vexaCreateByObjectID(&window, parent, 0, objectId, GetFactory(), 0);
        return window;
    }

    std::vector<Seen> Of(UINT message) const {
        std::vector<Seen> matching;
        std::copy_if(seen.begin(), seen.end(), std::back_inserter(matching),
                     [message](const Seen& entry) { return entry.message == message; });
        return matching;
    }

    std::vector<Seen> seen;
    Handler handler;
};
