#include "common/bambi.h"

#include "common/comboundary.h"

namespace {
// The host reports the answer later through IQuelvoMessageBoxEvents, not through a
// result variable.
constexpr int kAnswerByEvent = 1;
}  // namespace

Bambi::Bambi(IMessageBoxHost* host, IUnknown* outer, IPluginRuntime* runtime)
    : m_host(host), m_outer(outer), m_runtime(runtime) {}

// The host reference goes first, then the callbacks still waiting.
Bambi::~Bambi() { m_host.Reset(); }

HRESULT Bambi::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (riid == IQuelvoMessageBoxEvents::iid) {
        *object = static_cast<IQuelvoMessageBoxEvents*>(this);
        return S_OK;
    }
    if (m_outer != nullptr) {
        return m_outer->QueryInterface(riid, object);
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG Bambi::AddRef() { return 0; }

ULONG Bambi::Release() { return 0; }

// The callback is stored before the host is asked, so that an answer the host reports
// from within its show call reaches it; when the host cannot show the box, no answer
// will come and the callback is forgotten again, unless an answer given during the
// call has already replaced it with another one.
void Bambi::ShowMessageBox(UINT boxId, const MessageBoxRequest& request) {
    std::uint64_t serial = 0;
    if (request.callback) {
        serial = ++m_lastSerial;
        m_callbacks[boxId] = {serial, request.callback};
    }
    const HRESULT shown = m_host ? m_host->ShowMessageBox(boxId, request.ownerWindow, request.descriptor,
                                                          request.flag, nullptr, kAnswerByEvent)
                                 : E_FAIL;
    if (SUCCEEDED(shown) || serial == 0) {
        return;
    }
    const auto entry = m_callbacks.find(boxId);
    if (entry != m_callbacks.end() && entry->second.serial == serial) {
        m_callbacks.erase(entry);
    }
}

HRESULT Bambi::OnMessageBoxResult(UINT boxId, MESSAGE_RET_CODES result) try {
    const auto entry = m_callbacks.find(boxId);
    if (entry == m_callbacks.end()) {
        return S_OK;
    }
    // Taken out before it runs: it runs at most once, and a box it shows under the same
    // id from inside the call is stored afresh.
    const auto callback = std::move(entry->second.callback);
    m_callbacks.erase(entry);
    callback(result);
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "Bambi::OnMessageBoxResult");
}

HRESULT Bambi::CloseMessageBox(UINT boxId, MESSAGE_RET_CODES result) {
    if (!m_host) {
        return E_FAIL;
    }
    return m_host->CloseMessageBox(boxId, result);
}

void Bambi::RemoveCallback(UINT boxId) { m_callbacks.erase(boxId); }
