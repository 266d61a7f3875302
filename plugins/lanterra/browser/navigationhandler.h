#pragma once
// One navigation that the web-view engine asked its web view for. It only stays in the
// engine's pending list until it is done: its completion takes it off, on a successful
// completion report or once the navigation has completed, so that the list stays
// bounded. The web view reaches it by a plain pointer, from any thread.

#include <functional>
#include <memory>

#include "webview/navigationhandler.h"

// Takes a handler off the engine's pending list; called from any thread.
using PendingCompletion = std::function<void(std::shared_ptr<zwv::ZEventHandler>)>;

class NavigationHandler final : public zwv::NavigationHandler,
                                public std::enable_shared_from_this<NavigationHandler> {
public:
    explicit NavigationHandler(PendingCompletion completion) : m_completion(std::move(completion)) {}

    void OnComplete(long code, std::string message) override;
    long OnNavigationNotice1(const std::wstring&) override { return 0; }
    long OnNavigationNotice2(const std::wstring&) override { return 0; }
    long OnNavigationCompleted(const std::wstring& url, long status) override;

private:
    void Complete();

    PendingCompletion m_completion;
};
