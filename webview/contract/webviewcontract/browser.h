#pragma once
// wv2::Browser: the back end's browser of one web view. The library calls positions 2 to
// 4 only; the back end answers its actions through their payloads, on any thread.

#include <memory>

#include "webviewcontract/activeview.h"
#include "webviewcontract/wv2action.h"

namespace wv2 {

class Browser {
public:
    virtual ~Browser() = default;  // 0
    virtual void Reserved1() {}    // 1
    // 2: the view shown now; empty when there is none.
    virtual void GetActiveView(std::shared_ptr<ActiveView>& view) = 0;
    // 3: ends the browser; it answers nothing afterwards.
    virtual void Close() = 0;
    // 4: runs the action, or queues it; with `wait` it has run (and answered) before the
    // call returns.
    virtual void Post(std::shared_ptr<Wv2Action> action, bool wait) = 0;
};

}  // namespace wv2
