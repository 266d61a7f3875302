#pragma once
// The web-view engine's sink of its web view's focus: when the web view gains or loses
// the keyboard focus, the browser view's host control is asked, on the UI thread, which
// control should take it (the first, or the last, that can), and that control gets it.

#include <memory>

#include "oq/vexaapi.h"
#include "webview/focuschangesink.h"

class FocusChangeSinkImpl final : public zwv::FocusChangeSink,
                                  public std::enable_shared_from_this<FocusChangeSinkImpl> {
public:
    explicit FocusChangeSinkImpl(HVEXAWND hostWindow) : m_hostWindow(hostWindow) {}

    void Reserved0() override {}
    // Any thread.
    void OnFocusGained() override;
    void OnFocusLost() override;

    static constexpr UINT kFocusGainedTarget = 0x8154;
    static constexpr UINT kFocusLostTarget = 0x8155;

private:
    void HandOver(UINT message) const;

    HVEXAWND m_hostWindow;
};
