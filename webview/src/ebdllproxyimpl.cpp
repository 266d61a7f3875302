/*
 * Loads the back ends through the locator and passes each creation request on to the class object
 * that one of them serves. Every request goes through Forward, which gets the class object from
 * ClassObject and empties the output when there is none. The class object is held as a raw
 * pointer, so it is usable only while the modules stay loaded.
 */
#include "ebdllproxyimpl.h"

#include "libraryfolder.h"
#include "objlocatorimpl.h"
#include "webviewcontract/exports.h"

namespace zwv {

namespace {

constexpr const wchar_t* kBackEnds[] = {kWebViewBackEnd, kCefBackEnd, kMshtmlBackEnd};

}  // namespace

EBDllProxyImpl::EBDllProxyImpl()
    : EBDllProxyImpl(std::make_shared<base::ObjLocatorImpl>(), LibraryFolder()) {}

EBDllProxyImpl::EBDllProxyImpl(std::shared_ptr<base::ObjLocator> locator, std::wstring folder)
    : m_locator(std::move(locator)), m_folder(std::move(folder)) {
    // With an empty folder nothing is loaded but the locator is kept; later requests still ask it,
    // and find no class object if it has no modules.
    if (!m_locator || m_folder.empty()) {
        return;
    }
    for (const wchar_t* backEnd : kBackEnds) {
        m_locator->Load(m_folder, backEnd);
    }
}

EBDllProxyImpl::~EBDllProxyImpl() {
    // The pointer is dropped before the modules that may hold the object are unloaded.
    m_classObject = nullptr;
    if (!m_locator) {
        return;
    }
    // Unloading uses the same folder and names as loading, since the locator finds its records by
    // them.
    for (const wchar_t* backEnd : kBackEnds) {
        m_locator->Unload(m_folder, backEnd);
    }
    m_locator.reset();
}

wv2::BrowserClassObject* EBDllProxyImpl::ClassObject() {
    if (!m_locator) {
        return nullptr;
    }
    if (m_classObject == nullptr) {
        // The answer is ignored because the pointer tells the outcome: while it stays null, the
        // next request asks again.
        m_locator->GetClassObject(wv2::kBrowserClassId, wv2::kBrowserInterfaceId,
                                  reinterpret_cast<void**>(&m_classObject));
    }
    return m_classObject;
}

void EBDllProxyImpl::CreateBrowser(std::shared_ptr<wv2::Browser>& browser, HWND parent,
                                   wv2::Placement placement, bool placementFlag,
                                   std::shared_ptr<wv2::Context> context,
                                   wv2::ICreateBrowserCallback* created) {
    // Forward runs the lambda before it returns, so capturing the parameters by reference is
    // sound; the context is moved on only when there is a class object.
    Forward(browser, [&](wv2::BrowserClassObject& classObject) {
        classObject.CreateBrowser(browser, parent, placement, placementFlag, std::move(context), created);
    });
}

void EBDllProxyImpl::CreateSettings(std::shared_ptr<wv2::Settings>& settings) {
    Forward(settings, [&](wv2::BrowserClassObject& classObject) { classObject.CreateSettings(settings); });
}

void EBDllProxyImpl::CreateInstaller(std::shared_ptr<wv2::Installer>& installer,
                                     const wv2::SharedText& cacheFolder) {
    Forward(installer, [&](wv2::BrowserClassObject& classObject) {
        classObject.CreateInstaller(installer, cacheFolder);
    });
}

void EBDllProxyImpl::CreateContext(std::shared_ptr<wv2::Context>& context,
                                   std::shared_ptr<wv2::Settings> settings,
                                   std::shared_ptr<wv2::Installer> installer) {
    Forward(context, [&](wv2::BrowserClassObject& classObject) {
        classObject.CreateContext(context, std::move(settings), std::move(installer));
    });
}

}  // namespace zwv
