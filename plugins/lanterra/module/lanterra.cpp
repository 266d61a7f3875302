#include "module/lanterra.h"

#include "common/bambi.h"
#include "common/pluginmodule.h"
#include "hubwindow/hubwindow.h"
#include "lifecycle/lifecyclecontrolleradapter.h"
#include "lifecycle/listeners/powermonitorhandler.h"

// The constructor sets only the fields' initial values; the module lock is its last step.
CLanterra::CLanterra(std::shared_ptr<IPluginObjectFactory> objects) : m_objects(std::move(objects)) {
    PluginModule::Lock();
}

// The destructor relies on unloadPlugin having shut everything down: it destroys no
// window and stops no life cycle; only the problem-report listener, which lives as long
// as the object, is stopped first. Fields go in reverse declaration order, so the five
// subscriptions are dropped without disconnecting and the three host interfaces are
// released last (search area, hub, message box).
CLanterra::~CLanterra() {
    if (m_prtListener) {
        m_prtListener->stop();
    }
    PluginModule::Unlock();
    m_runtime = nullptr;
    m_serviceProvider = nullptr;
}

HRESULT CLanterra::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    if (riid == IID_IUnknown || riid == IQuelvoPlugin::iid) {
        *object = static_cast<IQuelvoPlugin*>(this);
    } else if (riid == IQuelvoHub::iid) {
        *object = static_cast<IQuelvoHub*>(this);
    } else if (riid == IQuelvoShellMenu::iid) {
        *object = static_cast<IQuelvoShellMenu*>(this);
    } else if (riid == IQuelvoShellMenuEvents::iid) {
        *object = static_cast<IQuelvoShellMenuEvents*>(this);
    } else if (riid == IQuelvoStatusbar::iid) {
        *object = static_cast<IQuelvoStatusbar*>(this);
    } else if (riid == IQuelvoSearchAreaEvents::iid) {
        *object = static_cast<IQuelvoSearchAreaEvents*>(this);
    } else if (riid == IQuelvoToolbar::iid) {
        *object = static_cast<IQuelvoToolbar*>(this);
    } else if (riid == IQuelvoLogin::iid) {
        *object = static_cast<IQuelvoLogin*>(this);
    } else if (riid == IQuelvoResetEvent::iid) {
        *object = static_cast<IQuelvoResetEvent*>(this);
    } else if (riid == IQuelvoMessageBoxEvents::iid && m_bambiController) {
        // The broker answers for itself; its life is held by the broker field, so no
        // reference is counted.
        *object = static_cast<IQuelvoMessageBoxEvents*>(m_bambiController.get());
        return S_OK;
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG CLanterra::AddRef() { return ++m_references; }

ULONG CLanterra::Release() {
    const ULONG count = --m_references;
    if (count == 0) {
        delete this;
    }
    return count;
}

// --- Stub slots: fixed answers; shared references handed over are released on return.

HRESULT CLanterra::HubReserved5(DWORD, DWORD, DWORD) { return E_NOTIMPL; }
HRESULT CLanterra::ShellMenuReserved6(DWORD, DWORD, DWORD) { return S_OK; }
HRESULT CLanterra::onMenuOpening(DWORD, BSTR, Payload) { return S_OK; }
HRESULT CLanterra::onMenuClosed(DWORD) { return S_OK; }
HRESULT CLanterra::onMenuUnloaded(DWORD) { return S_OK; }
HRESULT CLanterra::SearchAreaReserved3(DWORD, Payload) { return S_OK; }
HRESULT CLanterra::SearchAreaReserved7(DWORD) { return S_OK; }
HRESULT CLanterra::SearchAreaReserved8(DWORD, DWORD) { return S_OK; }
HRESULT CLanterra::SearchAreaReserved9(DWORD, Payload) { return S_OK; }
HRESULT CLanterra::SearchAreaReserved10(DWORD, Payload) { return S_OK; }
HRESULT CLanterra::SearchAreaReserved11(DWORD, DWORD, DWORD) { return S_OK; }
HRESULT CLanterra::SearchAreaReserved12(DWORD) { return S_OK; }
HRESULT CLanterra::SearchAreaReserved13(DWORD, DWORD, Payload) { return S_OK; }
HRESULT CLanterra::SearchAreaReserved14(DWORD, Payload) { return S_OK; }
HRESULT CLanterra::SearchAreaReserved19(DWORD, DWORD, DWORD) { return S_OK; }
HRESULT CLanterra::ToolbarReserved4(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, Payload) {
    return E_NOTIMPL;
}
HRESULT CLanterra::ToolbarReserved5(DWORD, DWORD, DWORD, DWORD) { return E_NOTIMPL; }
HRESULT CLanterra::ToolbarReserved6(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) { return E_NOTIMPL; }
HRESULT CLanterra::ToolbarReserved7(DWORD, DWORD, DWORD, DWORD) { return E_NOTIMPL; }
HRESULT CLanterra::ToolbarReserved8(DWORD, DWORD) { return S_OK; }
HRESULT CLanterra::ToolbarReserved9(DWORD, DWORD, DWORD) { return E_NOTIMPL; }
HRESULT CLanterra::ToolbarReserved10(DWORD, DWORD, DWORD) { return S_OK; }
HRESULT CLanterra::ToolbarReserved11(DWORD, DWORD, DWORD, DWORD, DWORD) { return E_NOTIMPL; }
HRESULT CLanterra::ToolbarReserved12(DWORD, DWORD) { return E_NOTIMPL; }

// The tool bar is accepted and ignored: its two texts are freed, its payload released.
HRESULT CLanterra::addToolbarItem(DWORD, DWORD, DWORD, DWORD, DWORD, BSTR firstText, DWORD, DWORD, DWORD,
                                  DWORD, BSTR secondText, DWORD, DWORD, Payload, DWORD, DWORD) {
    SysFreeString(firstText);
    SysFreeString(secondText);
    return S_OK;
}
