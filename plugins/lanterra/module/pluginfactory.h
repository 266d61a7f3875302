#pragma once
// The class factory of the one class the library serves, the plug-in object. Each
// factory holds one unit of the module lock count from its creation to its destruction.
// Every plug-in object it makes gets its factory of the other subsystems' objects.

#include <atomic>
#include <memory>

#include "com/unknown.h"
#include "module/ipluginobjectfactory.h"

class CPluginFactory final : public IClassFactory {
public:
    explicit CPluginFactory(std::shared_ptr<IPluginObjectFactory> objects);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

private:
    ~CPluginFactory();

    std::atomic<ULONG> m_references{0};
    std::shared_ptr<IPluginObjectFactory> m_objects;
};
