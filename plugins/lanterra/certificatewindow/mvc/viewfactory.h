#pragma once
// Makes the view of each certificate prompt over the hub window, and serves the prompts'
// texts and pictures: the product's name goes into the texts that name it.

#include <memory>

#include "certificatewindow/mvc/icertificateinfoviewfactory.h"
#include "certificatewindow/mvc/iviewfactory.h"
#include "host/pluginruntime.h"
#include "text/iresourceloader.h"

namespace CertificateWindow {

class ViewFactory final : public IViewFactory,
                          public Resource::IResourceLoader,
                          public std::enable_shared_from_this<ViewFactory> {
public:
    // Empty without the runtime (not owned), the module (which holds the layout, the
    // pictures and the string table) or the viewer factory.
    static std::shared_ptr<ViewFactory> create(IPluginRuntime* runtime, HWND parentWindow,
                                               HINSTANCE resourceModule,
                                               std::shared_ptr<ICertificateInfoViewFactory> infoViewFactory);
    ViewFactory(IPluginRuntime* runtime, HWND parentWindow, HINSTANCE resourceModule,
                std::shared_ptr<ICertificateInfoViewFactory> infoViewFactory);

    // A new view with a viewer of its own; empty when none can be made.
    std::shared_ptr<IWindowView> createView() override;

    // Kind 2: the error picture 20687; kind 3: the warning picture 20679; none else.
    std::shared_ptr<Resource::IResourceObject> getImageResource(int kind) override;
    // Texts 175 and 182 name the product: its name comes first in the arguments of 175
    // and last in those of 182.
    std::shared_ptr<Resource::IResourceObject> getResource(
        UINT id, const std::vector<std::wstring>& arguments) override;

private:
    std::wstring productName() const;

    HWND m_parentWindow;
    HINSTANCE m_resourceModule;
    std::shared_ptr<ICertificateInfoViewFactory> m_infoViewFactory;
    IPluginRuntime* m_runtime;
};

}  // namespace CertificateWindow
