/*
 * Control enters the plug-in here, and each call reports success or failure as an HRESULT.
 * initPlugin is the one operation that passes in the runtime and the provider, so an
 * implementation has neither from this interface until that call. Answers beyond success come back
 * through the bool pointers of unloadPlugin and runUiAction.
 */
#pragma once
// The plug-in's main interface: the host's start-up, sign-in, event and unload calls.

#include <memory>

#include "com/bstr.h"
#include "com/unknown.h"
#include "win32/types.h"

struct IPluginRuntime;
struct IServiceFactoryProvider;
struct QuelvoSelectionContextStruct;

struct IQuelvoPlugin : IUnknown {
    static constexpr IID iid = MakeGuid("E5889E05-B3B7-44C2-AE65-194A3CDA0F52");

    // The runtime is an IUnknown and can be held with AddRef; the provider is a plain interface
    // without reference counting, so keeping its pointer does not extend its life.
    virtual HRESULT STDMETHODCALLTYPE initPlugin(IPluginRuntime* runtime,
                                                 IServiceFactoryProvider* provider) = 0;           // 3
    virtual HRESULT STDMETHODCALLTYPE startPlugin() = 0;                                           // 4
    virtual HRESULT STDMETHODCALLTYPE unloadPlugin(bool* unloaded) = 0;                            // 5
    virtual HRESULT STDMETHODCALLTYPE loggedOut() = 0;                                             // 6
    virtual HRESULT STDMETHODCALLTYPE loggedIn() = 0;                                              // 7
    virtual HRESULT STDMETHODCALLTYPE closeFteWindow(DWORD) = 0;                                   // 8
    virtual HRESULT STDMETHODCALLTYPE onBroadcastMessageReceived(BSTR message) = 0;                // 9
    // Takes the same name and two numbers as IPluginRuntime::FireLocalEvent.
    virtual HRESULT STDMETHODCALLTYPE processLocalEvent(BSTR name, LONG value1, LONG value2) = 0;  // 10
    // The context belongs to the callee, which releases it.
    virtual HRESULT STDMETHODCALLTYPE runUiAction(std::shared_ptr<QuelvoSelectionContextStruct> context,
                                                  BSTR action, bool* handled) = 0;  // 11
    virtual HRESULT STDMETHODCALLTYPE resetTaskbarBadgeCount(DWORD) = 0;            // 12

protected:
    ~IQuelvoPlugin() = default;
};
