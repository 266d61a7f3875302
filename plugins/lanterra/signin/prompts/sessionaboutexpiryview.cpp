/*
 * Shows at most one about-to-expire box at a time and reports its answer to the observers.
 * DisplayModal closes the earlier box, asks the controller for fresh values through OnViewReady,
 * and goes on only if the state it then holds is 1. The controller replies through SetSsoState and
 * SetExpirationTimeMin within that notification, so the order of these steps matters. m_boxId
 * names the box of the latest display, for Close and the next display to act on.
 */
#include "signin/prompts/sessionaboutexpiryview.h"

#include <utility>

#include "common/hostlog.h"
#include "signin/prompts/isessionaboutexpiryviewobserver.h"
#include "signin/prompts/promptsupport.h"
#include "signin/prompts/sessionprompttext.h"

namespace {

constexpr int kAboutToExpireState = 1;
constexpr UINT kHeading = 235;
constexpr std::int32_t kKind = 1;
// The button set and the refresh code below share the value 12 but serve apart: one goes into the
// descriptor, the other is compared with the host's result.
constexpr std::int32_t kRefreshButtonSet = 12;
constexpr MESSAGE_RET_CODES kRefresh = 12;
constexpr MESSAGE_RET_CODES kDismissed = 2;

}  // namespace

std::shared_ptr<SessionAboutExpiryView> SessionAboutExpiryView::Create(std::shared_ptr<IBambi> bambi,
                                                                       IPluginRuntime* runtime) {
    if (!bambi || runtime == nullptr) {
        return nullptr;
    }
    return std::make_shared<SessionAboutExpiryView>(std::move(bambi), runtime);
}

SessionAboutExpiryView::SessionAboutExpiryView(std::shared_ptr<IBambi> bambi, IPluginRuntime* runtime)
    : m_runtime(runtime), m_boxes(std::move(bambi)) {}

SessionAboutExpiryView::~SessionAboutExpiryView() { Close(); }

void SessionAboutExpiryView::SetExpirationTimeMin(std::int64_t seconds) {
    // Despite the method's name the argument is in seconds; only the converted minutes are kept.
    m_minutes = MinutesFromSeconds(seconds);
}

void SessionAboutExpiryView::Close() {
    // Zero means that no display has taken an id since construction or the last Close, so the
    // destructor does nothing after an explicit Close.
    if (m_boxId == 0) {
        return;
    }
    m_boxes.Close(m_boxId);
    m_boxId = 0;
}

void SessionAboutExpiryView::DisplayModal(std::shared_ptr<IVisualWindow> parent, bool /*flag*/) {
    HostLog({m_runtime, LogLevel::Trace, "SessionAboutExpiryView::DisplayModal"},
            L"Displaying Modal Session About to Expire: SsoState: ", m_ssoState, L", ExparationTimeMin: ",
            m_minutes);
    // Comes before the state check, so a display that finds another state still takes the old box
    // off the screen.
    if (m_boxId != 0) {
        HostLog({m_runtime, LogLevel::Trace, "SessionAboutExpiryView::DisplayModal"},
                L"Closing old session about to expire dialog");
        m_boxes.Close(m_boxId);
    }
    // Has to precede both the state test and Descriptor, which picks the body from m_minutes. If
    // no observer sets the state, it stays as it was, at first 0, and no box appears.
    Notify(&ISessionAboutExpiryViewObserver::OnViewReady);
    if (m_ssoState != kAboutToExpireState) {
        return;
    }
    m_boxId = m_runtime->NewId();
    const std::optional<HWND> owner = PromptOwnerWindow(parent);
    if (!owner) {
        return;
    }
    MessageBoxRequest request;
    // The id is copied because m_boxId changes with the next display, while this callback must go
    // on naming its own box. The weak pointer lets the view go while the box is open.
    request.callback = [view = weak_from_this(), boxId = m_boxId](MESSAGE_RET_CODES code) {
        if (const auto alive = view.lock()) {
            alive->OnMessageBoxResult(boxId, code);
        }
    };
    request.ownerWindow = *owner;
    request.flag = false;
    request.descriptor = Descriptor();
    m_boxes.Show(m_boxId, request);
}

MessageBoxDescriptor SessionAboutExpiryView::Descriptor() const {
    const std::wstring product = ProductDisplayName(m_runtime);
    MessageBoxDescriptor descriptor;
    // The title is the bare product name, not a text of the string table.
    descriptor.title = com::Bstr(std::wstring_view(product));
    descriptor.heading = com::Bstr(std::wstring_view(PromptText(kHeading, product)));
    descriptor.message =
        com::Bstr(std::wstring_view(PromptText(AboutToExpireBodyStringId(m_minutes), product)));
    descriptor.extraText = com::Bstr(L"");
    descriptor.kind = kKind;
    descriptor.buttons = kRefreshButtonSet;
    return descriptor;
}

void SessionAboutExpiryView::OnMessageBoxResult(UINT boxId, MESSAGE_RET_CODES code) {
    // Runs before the code is examined, so a code other than 12 or 2 also marks the box as
    // answered, though no observer is told.
    m_boxes.Answered(boxId);
    if (code == kRefresh) {
        Notify(&ISessionAboutExpiryViewObserver::OnRefreshPressed);
    } else if (code == kDismissed) {
        Notify(&ISessionAboutExpiryViewObserver::OnDismissed);
    }
}
