/*
 * Runs the prompt as one message box at a time, tracked by m_boxId, where 0 means that there is no
 * box to close. DisplayModal takes a fresh id, lets the observer fill in the state, then builds
 * the descriptor and shows the box. The answer comes back later through a callback that carries
 * the box's own id and ends in an observer call.
 */
#include "signin/prompts/sessionexpiryview.h"

#include <utility>

#include "common/hostlog.h"
#include "signin/prompts/isessionexpiryviewobserver.h"
#include "signin/prompts/promptsupport.h"
#include "signin/prompts/sessionprompttext.h"

namespace {

constexpr int kExpiredState = 2;
constexpr UINT kTitle = 203;
constexpr UINT kHeading = 204;
constexpr UINT kBody = 205;
constexpr std::int32_t kExpiredKind = 3;
constexpr std::int32_t kRenewButtonSet = 7;
constexpr std::int32_t kOption = 1;
// Equals kRenewButtonSet only in number: this 7 is an answer code, the other selects the buttons.
constexpr MESSAGE_RET_CODES kRenew = 7;
constexpr MESSAGE_RET_CODES kDismissed = 2;

}  // namespace

std::shared_ptr<SessionExpiryView> SessionExpiryView::Create(std::shared_ptr<IBambi> bambi,
                                                             IPluginRuntime* runtime) {
    // DisplayModal uses the runtime without testing it, so a view must not be made without one.
    if (!bambi || runtime == nullptr) {
        return nullptr;
    }
    return std::make_shared<SessionExpiryView>(std::move(bambi), runtime);
}

SessionExpiryView::SessionExpiryView(std::shared_ptr<IBambi> bambi, IPluginRuntime* runtime)
    : m_runtime(runtime), m_boxes(std::move(bambi)) {}

SessionExpiryView::~SessionExpiryView() { Close(); }

void SessionExpiryView::SetExpirationTimeMin(std::int64_t microseconds) {
    // Whole minutes only: 150,000,000 microseconds give 2. The value goes into the trace line and
    // into no text of the box.
    m_minutes = MinutesFromMicroseconds(microseconds);
}

void SessionExpiryView::Close() {
    // Makes a repeated Close harmless, including the one from the destructor.
    if (m_boxId == 0) {
        return;
    }
    m_boxes.Close(m_boxId);
    m_boxId = 0;
}

void SessionExpiryView::DisplayModal(std::shared_ptr<IVisualWindow> parent, bool /*flag*/) {
    HostLog({m_runtime, LogLevel::Detail, "SessionExpiryView::DisplayModal"},
            L"Displaying Modal Session Expiry");
    if (m_boxId != 0) {
        HostLog({m_runtime, LogLevel::Trace, "SessionExpiryView::DisplayModal"},
                L"Closing old session expiry dialog");
        m_boxes.Close(m_boxId);
    }
    m_boxId = m_runtime->NewId();
    const std::optional<HWND> owner = PromptOwnerWindow(parent);
    // Tests whether an owner was found at all, not whether its handle is null. Without one the
    // observer is not asked and no box appears.
    if (!owner) {
        return;
    }
    // Must come before Descriptor(), which reads m_ssoState: a state set by the observer during
    // this call still decides the kind of this box.
    Notify(&ISessionExpiryViewObserver::OnViewReady);
    HostLog({m_runtime, LogLevel::Trace, "SessionExpiryView::DisplayModal"},
            L"Displaying Modal Session Expiry: SsoState: ", m_ssoState, L", ExparationTimeMin: ", m_minutes);
    MessageBoxRequest request;
    // The weak pointer keeps a waiting box from prolonging the view's life, and an answer that
    // arrives after the view is gone is dropped. The id is copied, so the answer names its own box
    // even if a later display has changed m_boxId.
    request.callback = [view = weak_from_this(), boxId = m_boxId](MESSAGE_RET_CODES code) {
        if (const auto alive = view.lock()) {
            alive->OnMessageBoxResult(boxId, code);
        }
    };
    request.ownerWindow = *owner;
    request.flag = true;
    request.descriptor = Descriptor();
    m_boxes.Show(m_boxId, request);
}

MessageBoxDescriptor SessionExpiryView::Descriptor() const {
    MessageBoxDescriptor descriptor;
    descriptor.title = com::Bstr(std::wstring_view(UnformattedPromptText(kTitle)));
    descriptor.heading = com::Bstr(std::wstring_view(UnformattedPromptText(kHeading)));
    descriptor.message = com::Bstr(std::wstring_view(UnformattedPromptText(kBody)));
    descriptor.extraText = com::Bstr(L"");
    // State 2 gives kind 3; every other state, also the initial 0, gives kind 0.
    descriptor.kind = m_ssoState == kExpiredState ? kExpiredKind : 0;
    descriptor.buttons = kRenewButtonSet;
    descriptor.option = kOption;
    return descriptor;
}

void SessionExpiryView::OnMessageBoxResult(UINT boxId, MESSAGE_RET_CODES code) {
    // Done for every code and before the observer runs; a code other than 7 or 2 then notifies
    // nobody.
    m_boxes.Answered(boxId);
    if (code == kRenew) {
        Notify(&ISessionExpiryViewObserver::OnRenewPressed);
    } else if (code == kDismissed) {
        Notify(&ISessionExpiryViewObserver::OnDismissed);
    }
}
