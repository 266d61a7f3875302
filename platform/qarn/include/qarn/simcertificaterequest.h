#pragma once
// The simulated framework's question about a server certificate (the system service's
// askAboutCertificate) and the answer object that records the client's answers. Used by
// tests and the simulated client, never by the plug-in.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qarn/invalidcertificatecallback.h"
#include "qarn/simcalljournal.h"

namespace QarnUnified::sim {

// One question, as the framework asks it.
struct SimCertificateRequest {
    std::string displayName;
    // The certificate as the framework sends it: base64 with PEM header lines.
    std::string certificateData;
    std::vector<std::int32_t> statuses;
    bool allowAccept = true;
    bool storeOnAccept = true;
    // Without them the callback gets an empty list pointer or no answer object.
    bool withStatuses = true;
    bool withResponse = true;
};

// Records each answer, in order, as "accept([0])" (the options in brackets) or
// "reject()", and each also in the system service's calls() as
// "InvalidCertificateResponse.accept([0])" and "InvalidCertificateResponse.reject()".
// Its records lock, as the framework's do: the client may answer on one thread while a
// test reads on another.
class SimInvalidCertificateResponse final : public InvalidCertificateResponse {
public:
    explicit SimInvalidCertificateResponse(std::shared_ptr<SimCallJournal> calls);

    void accept(
        std::shared_ptr<std::vector<AcceptInvalidCertOptionEnum::AcceptInvalidCertOption>> options) override;
    void reject() override;

    std::vector<std::string> answers() const { return m_answers.lines(); }

private:
    void record(const std::string& answer);

    std::shared_ptr<SimCallJournal> m_calls;
    SimCallJournal m_answers;
};

// What askAboutCertificate did: how many callbacks were asked, and the answer object
// they got (none when the request had none).
struct SimCertificateQuestion {
    std::size_t asked = 0;
    std::shared_ptr<SimInvalidCertificateResponse> response;
};

}  // namespace QarnUnified::sim
