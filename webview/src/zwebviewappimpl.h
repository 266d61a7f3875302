#pragma once
// zwv::ZWebViewAppImpl: the application with its proxy and its list of the web views
// whose browser was made, in the order they were added.

#include <memory>
#include <vector>

#include "webview/zwebviewapp.h"

namespace zwv {

class ZWebViewAppImpl final : public ZWebViewApp, public std::enable_shared_from_this<ZWebViewAppImpl> {
public:
    explicit ZWebViewAppImpl(std::shared_ptr<EBDllProxy> proxy);
    ~ZWebViewAppImpl() override;

    std::shared_ptr<EBDllProxy> GetProxy() override { return m_proxy; }
    int AddView(std::weak_ptr<ZWebView> view) override;
    int RemoveView(std::weak_ptr<ZWebView> view) override;

private:
    std::shared_ptr<EBDllProxy> m_proxy;
    std::vector<std::weak_ptr<ZWebView>> m_views;
};

}  // namespace zwv
