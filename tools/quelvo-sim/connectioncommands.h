#pragma once
// The simulated client's command on the framework's manual connection settings, which
// the advanced settings dialog shows and changes: the account types on offer with their
// servers, and what the framework holds after the user saved.
//
//   connection account TYPE NAME [default] [current] [LABEL=ADDRESS | LABEL*=ADDRESS ...]
//
// offers account type TYPE (a number) named NAME (one word), after those offered before:
// `default` when it uses its default servers, `current` when it is the one chosen before
// (the servers are found automatically unless one is), and a server for each
// LABEL=ADDRESS (one word each; the address may be empty), required when the label ends
// in '*'. `connection` alone prints what the framework holds now and what the plug-in
// wrote into it, in order.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "qarn/sim.h"
#include "qarn/simmanualconnectionsettings.h"

class ConnectionCommands {
public:
    explicit ConnectionCommands(QarnUnified::sim::SimServiceFactory& framework) : m_framework(framework) {}

    // Runs `connection` with the rest of its line (empty: print); returns what is wrong,
    // or the empty text when it ran.
    std::string run(const std::string& arguments, std::ostream& out);

private:
    std::string addAccount(const std::vector<std::string>& words, std::ostream& out);
    void print(std::ostream& out) const;

    QarnUnified::sim::SimServiceFactory& m_framework;
    std::shared_ptr<QarnUnified::sim::SimManualConnectionSettings> m_settings;
};
