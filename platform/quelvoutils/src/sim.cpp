/*
 * Gives tests one set of free functions to steer the simulated client and to look at what it did.
 * The functions hold no state: each passes its arguments on to the process-wide object that owns
 * the setting or the record, so a change made here is seen by all code that asks that object. What
 * a test sets stays in force until it is set again or until reset() is called, which tests need
 * between them to start from the same state.
 */
#include "quelvoutils/sim.h"

#include <utility>

#include "automationlog.h"
#include "automationsettings.h"
#include "automationsimaccess.h"
#include "commandlinerelay.h"
#include "emoticonfolders.h"
#include "httptransfers.h"
#include "tempfolder.h"
#include "networkconnection.h"
#include "quelvoutils/automationtextqueue.h"
#include "quelvoutils/automationutils.h"
#include "quelvoutils/configutils.h"
#include "systemstate.h"
#include "uilog.h"
#include "userfolders.h"

namespace quelvoutils::sim {

void setStartupCommandLine(std::string commandLine) {
    CommandLineRelay::instance().setStartupCommandLine(std::move(commandLine));
}

// Sends the line under the client's own user id; the overload below lets a test name another
// sender.
void relayCommandLine(std::string commandLine) {
    CommandLineRelay::instance().relay(std::move(commandLine), CommandLineRelay::clientUser());
}

void relayCommandLine(std::string commandLine, std::uint32_t senderUser) {
    CommandLineRelay::instance().relay(std::move(commandLine), senderUser);
}

std::size_t refusedCommandLines() { return CommandLineRelay::instance().refusedCount(); }

std::uint32_t clientUserId() { return CommandLineRelay::clientUser(); }

std::size_t commandLineListenerCount() { return CommandLineRelay::instance().listenerCount(); }
std::size_t commandLineEntryCount() { return CommandLineRelay::instance().entryCount(); }

bool isCommandLineCallbackEnabled() { return CommandLineRelay::instance().callbackEnabled(); }

// The path may come without a separator at its end, as UserFolders::set adds it.
void setUserFolder(UserFolder folder, std::string path) {
    UserFolders::instance().set(folder, std::move(path));
}

void setPerMonitorDpi(bool aware) { SystemState::instance().setPerMonitorDpi(aware); }

// SystemUtils::GetOSVersion casts this number to its enum without a check, so it should be the
// value of an enumerator.
void setOSVersion(int version) { SystemState::instance().setOsVersion(version); }

// Later scaling calls return this result, and their windows are recorded even when it is a
// failure.
void setNonClientDpiScalingResult(HRESULT result) {
    SystemState::instance().setNonClientDpiScalingResult(result);
}

std::vector<HWND> nonClientDpiScalingWindows() {
    return SystemState::instance().nonClientDpiScalingWindows();
}

void setMemoryUsage(std::wstring workingSet, std::wstring privateBytes) {
    SystemState::instance().setMemoryUsage(std::move(workingSet), std::move(privateBytes));
}

void setAutomationTokenDirectory(std::string directory) {
    AutomationSettings::instance().setTokenDirectory(std::move(directory));
}

void setAutomationTokenTimeout(std::chrono::milliseconds timeout) {
    AutomationSettings::instance().setTokenTimeout(timeout);
}

// The overloads without a listener work on the shared test instance; those with one serve a test
// that has its own.
AutomationListenerState automationListener() {
    return automationListener(*AutomationUtils::GetTestInstance());
}

AutomationListenerState automationListener(const AutomationListener& listener) {
    return AutomationSimAccess::state(listener);
}

bool waitForAutomationSessions(std::size_t ended, std::chrono::milliseconds timeout) {
    return waitForAutomationSessions(*AutomationUtils::GetTestInstance(), ended, timeout);
}

bool waitForAutomationSessions(const AutomationListener& listener, std::size_t ended,
                               std::chrono::milliseconds timeout) {
    return AutomationSimAccess::waitForSessions(listener, ended, timeout);
}

void sendAutomationLine(std::string line) {
    sendAutomationLine(*AutomationUtils::GetTestInstance(), std::move(line));
}

void sendAutomationLine(AutomationListener& listener, std::string line) {
    AutomationSimAccess::sendLine(listener, line);
}

AutomationEndpoint automationHost() {
    return AutomationSimAccess::state(*AutomationUtils::GetHostInstance());
}

AutomationEndpoint automationClient() {
    return AutomationSimAccess::state(*AutomationUtils::GetClientInstance());
}

std::vector<std::wstring> automationClientRecords() {
    return AutomationSimAccess::records(*AutomationUtils::GetClientInstance());
}

// Counts since the last reset(), not since the process started.
std::size_t uiLogFlushes() { return UiLog::instance().flushes(); }

std::size_t uiLogPurges() { return UiLog::instance().purges(); }

// Each object is reset by its own call and no lock spans them, so another thread that asks
// meanwhile can see some parts reset and others not. A new simulated object with state of its own
// needs a line here, or its state leaks into the next test.
void reset() {
    UiLog::instance().reset();
    CommandLineRelay::instance().reset();
    UserFolders::instance().reset();
    EmoticonFolders::instance().reset();
    // The empty path only drops the folder a test gave; the process's own folder, if already made,
    // stays and is used again.
    TempFolder::instance().set({});
    HttpTransfers::instance().reset();
    SystemState::instance().reset();
    NetworkConnection::instance().reset();
    ConfigUtils::UXModelConfig::SetIsOneWindow(false);
    // The runtime first: a test's host may be gone already.
    AutomationLog::instance().setRuntime(nullptr);
    AutomationSimAccess::reset(*AutomationUtils::GetTestInstance());
    AutomationSimAccess::reset(*AutomationUtils::GetHostInstance());
    AutomationSimAccess::reset(*AutomationUtils::GetClientInstance());
    AutomationUtils::GetSignInQueue()->Clear();
    AutomationUtils::GetHeadsetQueue()->Clear();
    // Comes after the three instances, so the token directory and timeout are still those of the
    // test while the instances are reset.
    AutomationSettings::instance().reset();
}

}  // namespace quelvoutils::sim
