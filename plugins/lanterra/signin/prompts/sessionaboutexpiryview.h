#pragma once
// The session-about-to-expire prompt as a host message box. Each display closes the box
// of the display before and asks its controller for the session's state and remaining
// time (OnViewReady); only while the state is 1 does it show a new box that offers to
// refresh the session, with a body that depends on the minutes left. The answer becomes
// OnRefreshPressed (12) or OnDismissed (2). The view closes its box when it goes.

#include <cstdint>
#include <memory>

#include "common/ibambi.h"
#include "host/pluginruntime.h"
#include "signin/observableobject.h"
#include "signin/prompts/isessionaboutexpiryview.h"
#include "signin/prompts/promptboxes.h"

class SessionAboutExpiryView final : public ISessionAboutExpiryView,
                                     public ObservableObject,
                                     public std::enable_shared_from_this<SessionAboutExpiryView> {
public:
    // Empty without the broker or the runtime.
    static std::shared_ptr<SessionAboutExpiryView> Create(std::shared_ptr<IBambi> bambi,
                                                          IPluginRuntime* runtime);
    SessionAboutExpiryView(std::shared_ptr<IBambi> bambi, IPluginRuntime* runtime);
    ~SessionAboutExpiryView() override;

    using IModalDialogWindow::DisplayModal;
    // The flag changes nothing.
    void DisplayModal(std::shared_ptr<IVisualWindow> parent, bool flag) override;
    void SetSsoState(int state) override { m_ssoState = state; }
    void SetExpirationTimeMin(std::int64_t seconds) override;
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
