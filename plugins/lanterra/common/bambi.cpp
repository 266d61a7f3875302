#include "common/bambi.h"

namespace {
// The host reports the answer later through IQuelvoMessageBoxEvents, not through a
// result variable.
constexpr int kAnswerByEvent = 1;
}  // namespace

Bambi::Bambi(IMessageBoxHost* host) : m_host(host) {}

// The host reference goes first, then the callbacks still waiting.
Bambi::~Bambi() { m_host.Reset(); }

HRESULT Bambi::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (riid != IID_IUnknown && riid != IQuelvoMessageBoxEvents::iid) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IQuelvoMessageBoxEvents*>(this);
    return S_OK;
}

ULONG Bambi::AddRef() { return 0; }

ULONG Bambi::Release() { return 0; }

// The callback is stored before the host is asked, so that an answer the host reports
// from within its show call reaches it; when the host cannot show the box, no answer
// will come and the callback is forgotten again.
void Bambi::ShowMessageBox(UINT boxId, const MessageBoxRequest& request) {
    const bool stored = static_cast<bool>(request.callback);
    if (stored) {
        m_callbacks[boxId] = request.callback;
    }
    const HRESULT shown = m_host ? m_host->ShowMessageBox(boxId, request.ownerWindow, request.descriptor,
                                                          request.flag, nullptr, kAnswerByEvent)
                                 : E_FAIL;
    if (FAILED(shown) && stored) {
        m_callbacks.erase(boxId);
    }
}

HRESULT Bambi::OnMessageBoxResult(UINT boxId, MESSAGE_RET_CODES result) {
    const auto entry = m_callbacks.find(boxId);
    if (entry == m_callbacks.end()) {
        return S_OK;
    }
    // Taken out before it runs: it runs at most once, and a box it shows under the same
    // id from inside the call is stored afresh.
    const auto callback = std::move(entry->second);
    m_callbacks.erase(entry);
    callback(result);
    return S_OK;
}

HRESULT Bambi::CloseMessageBox(UINT boxId, MESSAGE_RET_CODES result) {
    if (!m_host) {
        return E_FAIL;
    }
    return m_host->CloseMessageBox(boxId, result);
}

void Bambi::RemoveCallback(UINT boxId) { m_callbacks.erase(boxId); }
