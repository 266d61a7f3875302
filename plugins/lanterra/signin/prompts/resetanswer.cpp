/*
 * Translates a host result code through one of two switches, picked by the prompt's variant, so
 * that a button code of the other prompt counts as no answer. For example, 92 keeps the
 * certificate in the certificate question but gives None in the plain confirmation.
 */
#include "signin/prompts/resetanswer.h"

namespace {

constexpr MESSAGE_RET_CODES kDismissed = 2;
constexpr MESSAGE_RET_CODES kAccepted = 8;
constexpr MESSAGE_RET_CODES kCancelButton = 91;
constexpr MESSAGE_RET_CODES kKeepButton = 92;
constexpr MESSAGE_RET_CODES kRemoveButton = 93;

ResetAnswer ConfirmationAnswer(MESSAGE_RET_CODES code) {
    switch (code) {
        case kAccepted:
            return ResetAnswer::Accepted;
        case kDismissed:
            return ResetAnswer::Dismissed;
        default:
            return ResetAnswer::None;
    }
}

ResetAnswer CertificateAnswer(MESSAGE_RET_CODES code) {
    switch (code) {
        case kDismissed:
        // The close box and the cancel button merge here, so observers cannot tell them apart.
        case kCancelButton:
            return ResetAnswer::Dismissed;
        case kKeepButton:
            return ResetAnswer::KeepCertificate;
        case kRemoveButton:
            return ResetAnswer::RemoveCertificate;
        default:
            return ResetAnswer::None;
    }
}

}  // namespace

ResetAnswer ResetAnswerFor(bool certificateVariant, MESSAGE_RET_CODES code) {
    return certificateVariant ? CertificateAnswer(code) : ConfirmationAnswer(code);
}
