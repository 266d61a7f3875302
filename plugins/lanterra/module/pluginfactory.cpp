#include "module/pluginfactory.h"

#include <new>

#include "common/comboundary.h"
#include "common/pluginmodule.h"
#include "module/lanterra.h"

CPluginFactory::CPluginFactory(std::shared_ptr<IPluginObjectFactory> objects)
    : m_objects(std::move(objects)) {
    PluginModule::Lock();
}

CPluginFactory::~CPluginFactory() { PluginModule::Unlock(); }

HRESULT CPluginFactory::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (riid != IID_IUnknown && riid != IID_IClassFactory) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
}

ULONG CPluginFactory::AddRef() { return ++m_references; }

ULONG CPluginFactory::Release() {
    const ULONG count = --m_references;
    if (count == 0) {
        delete this;
    }
    return count;
}

// No runtime exists yet to write the line of a stopped exception.
HRESULT CPluginFactory::CreateInstance(IUnknown* outer, REFIID riid, void** object) try {
    if (outer != nullptr) {
        return CLASS_E_NOAGGREGATION;
    }
    if (object == nullptr) {
        return E_POINTER;
    }
    auto* plugin = new (std::nothrow) CLanterra(m_objects);
    if (plugin == nullptr) {
        return E_OUTOFMEMORY;
    }
    // The reference held across the query is dropped at once: a failed query leaves the
    // count at 0, which destroys the object again, and the out pointer stays null.
    plugin->AddRef();
    const HRESULT result = plugin->QueryInterface(riid, object);
    plugin->Release();
    return result;
} catch (...) {
    return ComBoundary(nullptr, "CPluginFactory::CreateInstance");
}

HRESULT CPluginFactory::LockServer(BOOL /*lock*/) { return E_NOTIMPL; }
