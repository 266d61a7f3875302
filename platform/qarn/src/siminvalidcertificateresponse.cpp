/*
 * Records the answer to an invalid certificate twice: in the response's own list and, with a
 * prefix, in the shared call journal.
 */
#include "qarn/simcertificaterequest.h"

namespace QarnUnified::sim {

SimInvalidCertificateResponse::SimInvalidCertificateResponse(std::shared_ptr<SimCallJournal> calls)
    : m_calls(std::move(calls)) {}

void SimInvalidCertificateResponse::accept(
    std::shared_ptr<std::vector<AcceptInvalidCertOptionEnum::AcceptInvalidCertOption>> options) {
    std::string list;
    if (options) {
        for (const auto option : *options) {
            list += (list.empty() ? "" : ", ") + std::to_string(option);
        }
    }
    // Options 1 and 2 give "accept([1, 2])", an empty list "accept([])" and a null pointer
    // "accept(null)", so the three stay distinguishable.
    record(options ? "accept([" + list + "])" : "accept(null)");
}

void SimInvalidCertificateResponse::reject() { record("reject()"); }

void SimInvalidCertificateResponse::record(const std::string& answer) {
    m_answers.record(answer);
    m_calls->record("InvalidCertificateResponse." + answer);
}

}  // namespace QarnUnified::sim
