#pragma once
// The session-expired prompt as a host message box. Each display closes the box of the
// display before, asks its controller for the session's state and remaining time
// (OnViewReady) and shows a new box that offers to renew the session; the answer
// becomes OnRenewPressed (7) or OnDismissed (2). The box shows the expired session's
// texts whatever the state, so that the user can always read what the box asks. The
// view closes its box when it goes.

#include <cstdint>
#include <memory>

#include "common/ibambi.h"
#include "host/pluginruntime.h"
#include "signin/observableobject.h"
#include "signin/prompts/isessionexpiryview.h"
#include "signin/prompts/promptboxes.h"

class SessionExpiryView final : public ISessionExpiryView,
                                public ObservableObject,
                                public std::enable_shared_from_this<SessionExpiryView> {
public:
    // Empty without the broker or the runtime.
    static std::shared_ptr<SessionExpiryView> Create(std::shared_ptr<IBambi> bambi, IPluginRuntime* runtime);
    SessionExpiryView(std::shared_ptr<IBambi> bambi, IPluginRuntime* runtime);
    ~SessionExpiryView() override;

    using IModalDialogWindow::DisplayModal;
    // The flag changes nothing.
    void DisplayModal(std::shared_ptr<IVisualWindow> parent, bool flag) override;
    void SetSsoState(int state) override { m_ssoState = state; }
    void SetExpirationTimeMin(std::int64_t microseconds) override;
    void Close() override;

private:
    void OnMessageBoxResult(UINT boxId, MESSAGE_RET_CODES code);
    MessageBoxDescriptor Descriptor() const;

    int m_ssoState = 0;
    std::int64_t m_minutes = 0;
    UINT m_boxId = 0;
    IPluginRuntime* m_runtime;
    PromptBoxes m_boxes;
};
