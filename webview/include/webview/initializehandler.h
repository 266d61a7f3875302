#pragma once
// zwv::InitializeHandler: the outcome of a web view's initialisation. Held weakly by the
// web view; failures arrive as OnComplete with -1 and a text.

#include <memory>

#include "webview/zeventhandler.h"

namespace zwv {

class ZWebView;

class InitializeHandler : public ZEventHandler {
public:
    // 1: the browser exists; the reference is empty when the view went meanwhile.
    virtual void OnInitialized(std::weak_ptr<ZWebView> webView) = 0;
};

}  // namespace zwv
