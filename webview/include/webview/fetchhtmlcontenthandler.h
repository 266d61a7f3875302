#pragma once
// zwv::FetchHtmlContentHandler: the page's markup, as FetchHtmlContent fetched it. Held as
// a plain pointer: the caller keeps it alive until the markup has arrived.

#include <string>

#include "webview/zeventhandler.h"

namespace zwv {

class FetchHtmlContentHandler : public ZEventHandler {
public:
    virtual void OnHtmlContent(const std::string& html) = 0;  // 1
};

}  // namespace zwv
