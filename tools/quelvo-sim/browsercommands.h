#pragma once
// The simulated client's commands around the single-sign-on browser: what the browser
// engines show (`browser`), the user following a link or sending a form, a page that
// fails, the command that deletes cookies, the bootstrap property file, and the
// framework's side of single sign-on (`framework sso ...`): it sends the browser to
// addresses, shows and hides it, finishes the sign-in at an address and lists the page
// results it got. A command that loads a page answers once the page has loaded. No
// answer shows an address's path or query, nor a cookie's value.
//
// The client keeps private folders of its own for the bootstrap file and the browser
// engines' data (where the reset of the user's data leaves its clean-up marker),
// readable by the current user only and removed when the client ends.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "qarn/sim.h"

class BrowserCommands {
public:
    // `letClientRun` runs what the UI queue and the clock have made due.
    BrowserCommands(QarnUnified::sim::SimServiceFactory& framework, std::function<void()> letClientRun);
    ~BrowserCommands();
    BrowserCommands(const BrowserCommands&) = delete;
    BrowserCommands& operator=(const BrowserCommands&) = delete;

    // Each writes its answer to `out` and returns what is wrong, or the empty text.
    // `browser`, `browser follow URL`, `browser fail STATUS|start`,
    // `browser cookies delete URL...`.
    std::string browser(const std::vector<std::string>& arguments, std::ostream& out);
    // `bootstrap KEY VALUE`: the key's line of the bootstrap property file.
    std::string bootstrap(const std::string& key, const std::string& value, std::ostream& out);
    // `framework sso navigate URL [CALLER] | show [CALLER] | hide [CALLER] | finishAt URL |
    // results`, given what follows "sso".
    std::string sso(const std::string& rest, std::ostream& out);

    static constexpr int DefaultCallerId = 1;

private:
    std::string follow(const std::string& url, std::ostream& out);
    std::string fail(const std::string& status, std::ostream& out);
    std::string deleteCookies(const std::vector<std::string>& urls, std::ostream& out);
    // Runs the client until the framework has one more page result than `before`, or
    // nothing is pending any more.
    void runUntilPageLoaded(std::size_t before);
    std::size_t pageResults() const;
    std::string printState(std::ostream& out) const;

    QarnUnified::sim::SimServiceFactory& m_framework;
    std::function<void()> m_letClientRun;
    std::string m_bootstrapFolder;
    std::string m_dataFolder;
    std::vector<std::pair<std::string, std::string>> m_bootstrap;
};
