/*
 * Plays the framework, another program or the host towards the plug-in, one function for each
 * event a script can raise. Where there is text to check, a function checks it first, then finds
 * its service or hub interface, raises the event and writes one line about the outcome. The
 * returned text is empty when the event was raised and names the problem otherwise. The service
 * events run through raiseOnWorkerThread; the proxy change goes through the simulated registry,
 * and suspending calls the plug-in object directly.
 */
#include "signinlistenercommands.h"

#include <chrono>
#include <memory>
#include <vector>

#include "com/bstr.h"
#include "host/quelvohub.h"
#include "hresultnames.h"
#include "plekcoreutils/stringutils.h"
#include "qarn/simpresenceservice.h"
#include "qarn/simsystemservice.h"
#include "qarn/simtelephonyservice.h"
#include "win32/registrysim.h"
#include "win32/waitsim.h"

namespace {

constexpr const wchar_t* kInternetSettings =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
// An upper bound, so that a monitor that does not come back to its wait cannot hold up the script
// for good.
constexpr auto kMonitorTimeout = std::chrono::seconds(5);

// Gives null both when the framework has no such service and when the service is of another class
// than Service, so callers test the result before use.
template <class Service>
std::shared_ptr<Service> Find(QarnUnified::sim::SimServiceFactory& framework, const char* typeName) {
    return std::dynamic_pointer_cast<Service>(framework.getService(typeName));
}

// True only when the whole text is a number that fits an int. For "1x" stoi reads one character of
// two, so the sizes differ and the answer is false, although number is already written.
bool ParseNumber(const std::string& text, int& number) {
    try {
        std::size_t used = 0;
        number = std::stoi(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        // stoi throws for text without a number, the empty text included, and for one out of int's
        // range.
        return false;
    }
}

}  // namespace

// Only the form of the reason is checked: an int other than 0 and 1 is passed on to the callbacks
// too.
std::string RaiseForcedLogout(QarnUnified::sim::SimServiceFactory& framework, const std::string& reason,
                              std::ostream& out) {
    int number = 0;
    if (!ParseNumber(reason, number)) {
        return "usage: forcedLogout REASON (a number: 0 another client signed in, 1 connection lost)";
    }
    const auto presence =
        Find<QarnUnified::sim::SimPresenceService>(framework, QarnUnified::PresenceService::TypeName);
    if (!presence) {
        return "the framework has no presence service";
    }
    std::size_t heard = 0;
    // The lambda writes to the local heard, and the next line reads it, so this relies on the call
    // returning only after the worker has finished.
    QarnUnified::sim::raiseOnWorkerThread([&] { heard = presence->raiseForcedLogout(number); });
    out << "forced logout " << number << " told " << heard << " callback(s)\n";
    return {};
}

// The days are not parsed; the callbacks receive the text as the script gave it.
std::string RaisePasswordExpiry(QarnUnified::sim::SimServiceFactory& framework, const std::string& days,
                                std::ostream& out) {
    const auto system =
        Find<QarnUnified::sim::SimSystemService>(framework, QarnUnified::SystemService::TypeName);
    if (!system) {
        return "the framework has no system service";
    }
    // The policy given with `policy`, else one of 8 characters with a digit.
    std::shared_ptr<QarnUnified::PasswordPolicyRules> rules = system->passwordPolicy();
    // The substitute rules serve this call alone and are not stored in the service, so a policy
    // set later is still used.
    if (!rules) {
        rules = std::make_shared<QarnUnified::PasswordPolicyRules>();
        rules->minimumLength = 8;
        rules->minimumNumericCharacters = 1;
    }
    // A local copy of the list: the loop is not disturbed if a callback changes the registrations,
    // and the shared pointers keep the callbacks alive until it ends.
    const std::vector<std::shared_ptr<QarnUnified::PasswordResetCallback>> callbacks =
        system->passwordResetCallbacks();
    QarnUnified::sim::raiseOnWorkerThread([&] {
        for (const auto& callback : callbacks) {
            callback->OnPasswordResetRequired(rules, QarnUnified::PasswordResetCallback::PasswordExpiresSoon,
                                              days);
        }
    });
    out << "password expires in " << days << " day(s): told " << callbacks.size() << " callback(s)\n";
    return {};
}

std::string RaiseProblemReportRequest(QarnUnified::sim::SimServiceFactory& framework, std::ostream& out) {
    const auto telephony =
        Find<QarnUnified::sim::SimTelephonyService>(framework, QarnUnified::TelephonyService::TypeName);
    if (!telephony) {
        return "the framework has no telephony service";
    }
    std::size_t heard = 0;
    QarnUnified::sim::raiseOnWorkerThread([&] { heard = telephony->requestProblemReport(); });
    out << "problem report requested: told " << heard << " observer(s)\n";
    return {};
}

std::string ChangeProxySettings(const std::string& what, std::ostream& out) {
    if (what != "change") {
        return "usage: proxy change";
    }
    // Counts across calls so that each write stores a new value: proxy1.test:8080, then
    // proxy2.test:8080.
    static int changes = 0;
    // Taken before the write, because the woken monitor may be waiting again soon after it. With 7
    // waits begun so far, the code below asks for the 8th.
    const std::size_t begun = win32::sim::kernelWaitsBegun();
    // Also asked before the write: a registry notification is used up by the change it reports.
    const bool watched = win32::sim::pendingRegistryNotifications() > 0;
    win32::sim::setRegistryValue(kInternetSettings, L"ProxyServer",
                                 L"proxy" + std::to_wstring(++changes) + L".test:8080");
    // Without a watcher the left side is false and no time is spent waiting.
    const bool seen = watched && win32::sim::awaitThreadBlockedInWait(begun + 1, kMonitorTimeout);
    out << "proxy settings written" << (seen ? "; the monitor saw the change" : "; no monitor watches them")
        << "\n";
    return {};
}

std::string SuspendAutoLogout(IUnknown* plugin, const host::sim::SimHost& host, bool suspend,
                              const std::string& reason, std::ostream& out) {
    // QueryInterface hands over a reference, which is given back right after the one call. A
    // missing object and a missing interface get the same answer.
    IQuelvoHub* hub = nullptr;
    if (plugin == nullptr ||
        FAILED(plugin->QueryInterface(IQuelvoHub::iid, reinterpret_cast<void**>(&hub)))) {
        return "the plug-in is not loaded";
    }
    const com::Bstr text(PlekCoreUtils::toWideString(reason));
    const HRESULT result = hub->suspendAutoLogout(host.registeredHubId(), text.Get(), suspend);
    hub->Release();
    // A failing result is part of the printed line, not a problem with the command, so the
    // returned text stays empty.
    out << "IQuelvoHub::suspendAutoLogout(\"" << reason << "\", " << (suspend ? "true" : "false")
        << "): " << HResultName(result) << "\n";
    return {};
}
