/*
 * Builds prompt views and acts as their resource loader. Each view made by createView gets a
 * shared reference to this factory, so the factory lives as long as a view that still needs its
 * texts or pictures; it keeps no reference back to the view. Later requests for a text go through
 * getResource, which adds the product name where needed and hands the filling to
 * makeLocalizedResource.
 */
#include "certificatewindow/mvc/viewfactory.h"

#include "certificatewindow/mvc/certificatewindowlayout.h"
#include "certificatewindow/mvc/localizedresource.h"
#include "certificatewindow/mvc/windowview.h"
#include "com/bstrholder.h"
#include "pluginutils/zizur.h"
#include "text/resourceobject.h"

namespace CertificateWindow {

namespace {

constexpr UINT kErrorPicture = 20687;
constexpr UINT kWarningPicture = 20679;
constexpr UINT kAcceptBodyId = 175;
constexpr UINT kCannotAcceptBodyId = 182;
// Both pictures are looked up under this one name; only the number tells the error picture from
// the warning.
constexpr const wchar_t* kPictureName = L"ErrorMessage";

}  // namespace

std::shared_ptr<ViewFactory> ViewFactory::create(
    IPluginRuntime* runtime, HWND parentWindow, HINSTANCE resourceModule,
    std::shared_ptr<ICertificateInfoViewFactory> infoViewFactory) {
    if (runtime == nullptr || resourceModule == nullptr || !infoViewFactory) {
        return nullptr;
    }
    return std::make_shared<ViewFactory>(runtime, parentWindow, resourceModule, std::move(infoViewFactory));
}

ViewFactory::ViewFactory(IPluginRuntime* runtime, HWND parentWindow, HINSTANCE resourceModule,
                         std::shared_ptr<ICertificateInfoViewFactory> infoViewFactory)
    : m_parentWindow(parentWindow),
      m_resourceModule(resourceModule),
      m_infoViewFactory(std::move(infoViewFactory)),
      m_runtime(runtime) {}

std::shared_ptr<IWindowView> ViewFactory::createView() {
    // shared_from_this needs a factory that is already owned by a shared_ptr, as one from create
    // is; it must not be called on a stack object.
    return WindowView::create(m_parentWindow, m_resourceModule, m_infoViewFactory->createInfoView(),
                              shared_from_this(), pluginutils::Zizur::GetInterface());
}

std::shared_ptr<Resource::IResourceObject> ViewFactory::getImageResource(int kind) {
    if (kind == kErrorIconKind) {
        return std::make_shared<Resource::ResourceObject>(m_resourceModule, kErrorPicture, kPictureName);
    }
    if (kind == kWarningIconKind) {
        return std::make_shared<Resource::ResourceObject>(m_resourceModule, kWarningPicture, kPictureName);
    }
    return nullptr;
}

std::shared_ptr<Resource::IResourceObject> ViewFactory::getResource(
    UINT id, const std::vector<std::wstring>& arguments) {
    // Placeholders are filled in order, so the place of the product name matters: with the
    // argument "A", text 175 gets {product, "A"} and text 182 gets {"A", product}. Other ids get
    // the arguments unchanged.
    std::vector<std::wstring> filled = arguments;
    if (id == kAcceptBodyId) {
        filled.insert(filled.begin(), productName());
    } else if (id == kCannotAcceptBodyId) {
        filled.push_back(productName());
    }
    return makeLocalizedResource(m_resourceModule, id, filled);
}

std::wstring ViewFactory::productName() const {
    return com::Bstr::Adopt(m_runtime->GetProductDisplayName()).Str();
}

}  // namespace CertificateWindow
