#pragma once
// The message-box broker. It asks the host to show a box and keeps the caller's
// callback under the box's id; when the host reports the user's answer through
// IQuelvoMessageBoxEvents, the callback runs once. Its life is held by its shared
// owners: AddRef and Release count nothing.

#include <functional>
#include <map>

#include "com/comptr.h"
#include "common/ibambi.h"
#include "host/messageboxhost.h"

class Bambi final : public IBambi {
public:
    explicit Bambi(IMessageBoxHost* host);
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
    std::map<UINT, std::function<void(MESSAGE_RET_CODES)>> m_callbacks;
    com::ComPtr<IMessageBoxHost> m_host;
};
