#pragma once
// The simulated service framework: a service factory with an in-memory configuration,
// and the simulated services that a test or the simulated client registers with it when
// it wants them (logger, presence, system, telemetry, telephony). Used by tests and the
// simulated client, never by the plug-in.
//
// Threads: like the real framework, the simulation calls subscribers, observers and
// callbacks on the thread that raises the notification, without posting. A change made
// by a test or the simulated client on the UI thread is therefore delivered at once,
// inside the call that made it; raiseOnWorkerThread raises one from another thread, as
// the framework's own threads do, alone or while the calling (UI) thread runs code of its
// own. The simulated services lock their values, registrations, notifiers and records as
// the framework does, so that the plug-in's code and a raise may run at the same time and
// only the plug-in's own unguarded state can race.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "simjournal/linejournal.h"

#include "qarn/configservice.h"
#include "qarn/servicefactory.h"
#include "qarn/simcontactservice.h"
#include "qarn/simloggerservice.h"
#include "qarn/simpresenceservice.h"
#include "qarn/simsystemservice.h"
#include "qarn/simtelemetryservice.h"
#include "qarn/simtelephonyservice.h"

namespace QarnUnified::sim {

// Runs `raise` (a simulation control that raises a notification, e.g. a configuration
// change) on a new thread and returns once it has finished: the subscribers then run on
// that worker thread, as when the framework reports from a thread of its own.
void raiseOnWorkerThread(const std::function<void()>& raise);
// The same, while the calling thread runs `alongside` (plug-in code on the UI thread: a
// pump, a host call, a window message): the two threads meet at a barrier and then run
// at the same time, without any other ordering, so that the ThreadSanitizer sees every
// unguarded access the two make to shared state. Returns once both have finished.
void raiseOnWorkerThread(const std::function<void()>& raise, const std::function<void()>& alongside);

// Every connect and disconnect on the simulated notifiers, in order, from any thread,
// e.g. "connect ConfigValue(DockedWindow)", "disconnect TelephonyService.videoBackgroundError",
// "connect PasswordChangeCapability". A disconnect of a connection that is no longer
// connected is not a line. The journal keeps the last simjournal::kKeptEntries (10,000)
// lines.
std::vector<std::string> subscriptionJournal();
// How many lines the journal let go to keep the last ones, since the last clear.
std::size_t droppedSubscriptionJournalEntries();
void clearSubscriptionJournal();

class SimConfigValue;

class SimConfigService final : public ConfigService {
public:
    SimConfigService();
    ~SimConfigService() override;

    std::shared_ptr<ConfigValue> getConfigValue(const std::wstring& key) override;
    void setConfigValue(const std::wstring& key, const std::wstring& value) override;

    // Simulation controls: what an administrator or the user changes from outside.
    void set(const std::wstring& key, const std::wstring& value);
    void unset(const std::wstring& key);
    // What loading a property file found: the file read and every key set, no readable
    // regular file at the path, or a line that is neither blank, a comment nor KEY=VALUE
    // (nothing of that file is set then).
    struct FileLoad {
        enum class Outcome { Loaded, Unreadable, MalformedLine };
        Outcome outcome = Outcome::Loaded;
        std::size_t line = 0;  // with MalformedLine: the first such line, counted from 1
    };
    // Sets every key of a property file (the core utility library's format: UTF-8
    // KEY=VALUE lines, blanks around key and value dropped, '#' or '!' comments).
    FileLoad loadFile(const std::string& path);
    // The keys that are set, with their texts.
    std::map<std::wstring, std::wstring> values() const;
    // Every key that the plug-in asked for or wrote, in first-use order.
    std::vector<std::wstring> keysUsed() const;
    // How many subscriptions are connected to the key's value right now.
    std::size_t subscriberCount(const std::wstring& key) const;

private:
    std::shared_ptr<SimConfigValue> valueOf(const std::wstring& key);

    mutable std::mutex m_mutex;  // the tables, never held while a value notifies
    std::map<std::wstring, std::shared_ptr<SimConfigValue>> m_values;
    std::vector<std::wstring> m_keysUsed;
};

class SimServiceFactory final : public ServiceFactory {
public:
    SimServiceFactory();
    ~SimServiceFactory() override;

    std::shared_ptr<UnifiedService> getService(const std::string& typeName) override;

    // Registers a service under a type name; an empty service removes the name.
    void setService(const std::string& typeName, std::shared_ptr<UnifiedService> service);
    // The service registered under the type name, without counting a request.
    std::shared_ptr<UnifiedService> registered(const std::string& typeName) const;
    // The configuration service, registered from the start.
    const std::shared_ptr<SimConfigService>& config() const { return m_config; }
    // The type names asked for, in order, since the start or the last clearRequests (the
    // last simjournal::kKeptEntries of them), and how many went to keep those.
    std::vector<std::string> requests() const { return m_requests.lines(); }
    std::size_t droppedRequests() const { return m_requests.dropped(); }
    void clearRequests() { m_requests.clear(); }

private:
    std::shared_ptr<SimConfigService> m_config;
    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<UnifiedService>> m_services;
    simjournal::LineJournal m_requests;
};

}  // namespace QarnUnified::sim
