#pragma once
// The message-box broker. It asks the host to show a box and keeps the caller's
// callback under the box's id; when the host reports the user's answer through
// IQuelvoMessageBoxEvents, the callback runs once. Its life is held by its shared
// owners: AddRef and Release count nothing.
//
// The broker is the plug-in object's event interface, as a tear-off: it answers its
// own interface and hands every other query to the object that owns it, so that
// IUnknown reached from it is the object's identity.

#include <cstdint>
#include <functional>
#include <map>

#include "com/comptr.h"
#include "common/ibambi.h"
#include "host/messageboxhost.h"
#include "host/pluginruntime.h"

class Bambi final : public IBambi {
public:
    // `outer` is the owning object, which outlives the broker's use by the host and is
    // held without a reference; without one, the broker answers only its own interface.
    // The runtime (not counted, may be null) writes the line of an exception that a
    // callback lets escape, which the host never sees.
    Bambi(IMessageBoxHost* host, IUnknown* outer, IPluginRuntime* runtime);
    ~Bambi();
    Bambi(const Bambi&) = delete;
    Bambi& operator=(const Bambi&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE OnMessageBoxResult(UINT boxId, MESSAGE_RET_CODES result) override;

    void ShowMessageBox(UINT boxId, const MessageBoxRequest& request) override;
    HRESULT CloseMessageBox(UINT boxId, MESSAGE_RET_CODES result) override;
    void RemoveCallback(UINT boxId) override;

private:
    // A stored callback with the number of the show call that stored it, so that a
    // failed show forgets only its own callback.
    struct Waiting {
        std::uint64_t serial = 0;
        std::function<void(MESSAGE_RET_CODES)> callback;
    };

    std::map<UINT, Waiting> m_callbacks;
    com::ComPtr<IMessageBoxHost> m_host;
    IUnknown* m_outer = nullptr;
    IPluginRuntime* m_runtime = nullptr;
    std::uint64_t m_lastSerial = 0;
};
