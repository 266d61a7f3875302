/*
 * Shows the reset prompt through the broker and turns the host's answer into one observer
 * notification. DisplayModal finds the owner window, fills a request from Descriptor and shows it;
 * the host's code later comes back through the callback to OnMessageBoxResult, where
 * ResetAnswerFor interprets it. The variant fixed at construction drives both ends, the texts and
 * buttons shown and the codes accepted, so the two must be changed together.
 */
#include "signin/prompts/resetquelvoview.h"

#include <utility>

#include "common/hostlog.h"
#include "signin/prompts/iresetquelvoviewobserver.h"
#include "signin/prompts/promptsupport.h"
#include "signin/prompts/resetanswer.h"

namespace {

constexpr UINT kTitle = 211;
constexpr UINT kConfirmationHeading = 216;
constexpr UINT kConfirmationBody = 217;
constexpr UINT kCertificateHeading = 172;
constexpr UINT kCertificateBody = 233;
constexpr UINT kCancelButton = 240;
constexpr UINT kKeepButton = 238;
constexpr UINT kRemoveButton = 239;
constexpr std::int32_t kKind = 1;
constexpr std::int32_t kAcceptButtonSet = 8;
constexpr std::int32_t kThreeButtonSet = 5;

}  // namespace

std::shared_ptr<ResetQuelvoView> ResetQuelvoView::Create(std::shared_ptr<IBambi> bambi,
                                                         bool certificateVariant, IPluginRuntime* runtime) {
    if (!bambi || runtime == nullptr) {
        return nullptr;
    }
    return std::make_shared<ResetQuelvoView>(std::move(bambi), certificateVariant, runtime);
}

ResetQuelvoView::ResetQuelvoView(std::shared_ptr<IBambi> bambi, bool certificateVariant,
                                 IPluginRuntime* runtime)
    : m_runtime(runtime), m_boxes(std::move(bambi)), m_certificateVariant(certificateVariant) {}

void ResetQuelvoView::DisplayModal(std::shared_ptr<IVisualWindow> parent, bool /*flag*/) {
    // The id is drawn before the parent is checked, so a display that shows nothing still uses one
    // up.
    const UINT boxId = m_runtime->NewId();
    const std::optional<HWND> owner = PromptOwnerWindow(parent);
    if (!owner) {
        return;
    }
    MessageBoxRequest request;
    // Holds the view weakly, so a pending box does not keep it alive and a late answer is dropped
    // once it is gone. The id is captured by value because each display has its own box, and the
    // answer must clear that one. While the callback runs, the locked pointer keeps the view
    // alive, even if an observer releases its last other reference.
    request.callback = [view = weak_from_this(), boxId](MESSAGE_RET_CODES code) {
        if (const auto alive = view.lock()) {
            alive->OnMessageBoxResult(boxId, code);
        }
    };
    request.ownerWindow = *owner;
    request.flag = false;
    request.descriptor = Descriptor();
    m_boxes.Show(boxId, request);
}

// Builds the texts anew for each display, with the product name fetched once and used for each of
// them. The title and kind are common to both variants; the rest depends on the question asked.
MessageBoxDescriptor ResetQuelvoView::Descriptor() const {
    const std::wstring product = ProductDisplayName(m_runtime);
    MessageBoxDescriptor descriptor;
    descriptor.title = com::Bstr(std::wstring_view(PromptText(kTitle, product)));
    descriptor.kind = kKind;
    if (!m_certificateVariant) {
        descriptor.heading = com::Bstr(std::wstring_view(PromptText(kConfirmationHeading, product)));
        descriptor.message = com::Bstr(std::wstring_view(PromptText(kConfirmationBody, product)));
        descriptor.extraText = com::Bstr(L"");
        descriptor.buttons = kAcceptButtonSet;
        return descriptor;
    }
    descriptor.heading = com::Bstr(std::wstring_view(PromptText(kCertificateHeading, product)));
    descriptor.message = com::Bstr(std::wstring_view(PromptText(kCertificateBody, product)));
    descriptor.buttons = kThreeButtonSet;
    // The order of the texts fixes the meaning of the answers: index 0 comes back as 91 (cancel),
    // 1 as 92 (keep) and 2 as 93 (remove). Swapping two texts without changing ResetAnswerFor
    // would make a button do the opposite of its label.
    descriptor.buttonTexts[0] = com::Bstr(std::wstring_view(PromptText(kCancelButton, product)));
    descriptor.buttonTexts[1] = com::Bstr(std::wstring_view(PromptText(kKeepButton, product)));
    descriptor.buttonTexts[2] = com::Bstr(std::wstring_view(PromptText(kRemoveButton, product)));
    return descriptor;
}

void ResetQuelvoView::OnMessageBoxResult(UINT boxId, MESSAGE_RET_CODES code) {
    // Done for any code, even one ignored below: the host has answered, so the destructor of
    // m_boxes need not close this box again.
    m_boxes.Answered(boxId);
    switch (ResetAnswerFor(m_certificateVariant, code)) {
        case ResetAnswer::Accepted:
            return Notify(&IResetQuelvoViewObserver::OnResetAccepted);
        case ResetAnswer::Dismissed:
            return Notify(&IResetQuelvoViewObserver::OnResetDismissed);
        case ResetAnswer::KeepCertificate:
            return Notify(&IResetQuelvoViewObserver::OnKeepCertificateAccepted);
        case ResetAnswer::RemoveCertificate:
            return Notify(&IResetQuelvoViewObserver::OnRemoveCertificateAccepted);
        case ResetAnswer::None:
            // Reached, for instance, when 8 arrives for the certificate question. Observers hear
            // nothing, so the log line is the only trace of the code.
            HostLog({m_runtime, LogLevel::Warning, "ResetQuelvoView::OnMessageBoxResult"},
                    L"Ignoring result code ", code, L" of the reset prompt.");
            return;
    }
}
