#pragma once
// The simulated client's commands around server certificates: the framework asks about
// a certificate, the user answers the prompt, and the user's "Trust" store. The store
// lives in a folder of the client's own (readable by the current user only), made when
// the client starts and removed when it ends.
//
//   cert FILE [NAME] [status=N,...] [noaccept] [nostore]
//   cert                      the prompt shown, the waiting requests, "PromptInvalidCertificate", the answers
//   cert accept|decline|close|show
//   trust                     the store's certificates by thumbprint, with their copies
//   trust add FILE            another program adds a copy
//
// Each answer that the plug-in gives is printed when it comes:
//   answer ann: accept([0])

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "qarn/sim.h"

class CertificateCommands {
public:
    CertificateCommands();
    ~CertificateCommands();
    CertificateCommands(const CertificateCommands&) = delete;
    CertificateCommands& operator=(const CertificateCommands&) = delete;

    // `cert ...`; returns what is wrong, or the empty text when it was done.
    std::string cert(QarnUnified::sim::SimServiceFactory& framework,
                     const std::vector<std::string>& arguments, std::ostream& out);
    // `trust ...`.
    std::string trust(const std::vector<std::string>& arguments, std::ostream& out);
    // Prints each answer given since the last call.
    void reportAnswers(std::ostream& out);

    static constexpr std::size_t MaxFileBytes = 64 * 1024;

private:
    struct Asked {
        std::string name;
        std::shared_ptr<QarnUnified::sim::SimInvalidCertificateResponse> response;
        std::size_t reported = 0;
    };

    std::string ask(QarnUnified::sim::SimServiceFactory& framework, const std::vector<std::string>& arguments,
                    std::ostream& out);
    void status(QarnUnified::sim::SimServiceFactory& framework, std::ostream& out) const;
    std::string answer(const std::string& action, std::ostream& out) const;

    std::string m_folder;
    std::vector<Asked> m_asked;
};
