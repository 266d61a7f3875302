/*
 * Simulates a presence service with an own presence and a list of options held in memory. The
 * client calls setPresence and deleteCustomStatus write a journal line and then use setOwnPresence
 * and removeCustomStatus, which the simulation can also call directly without leaving a line.
 * Option objects have no setters, so a change replaces, adds or removes whole objects. Forced
 * logout callbacks sit in a set that shares the journal, and raiseForcedLogout calls them.
 */
#include "qarn/simpresenceservice.h"

#include <algorithm>

#include "simcallbackset.h"
#include "simpresenceoption.h"

namespace QarnUnified::sim {
namespace {

// Quotes and backslashes in the text get a backslash, so the end of the text stays clear: state 1
// with a"b gives setPresence(1, "a\"b").
std::string Call(const char* operation, std::int32_t state, const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return std::string(operation) + "(" + std::to_string(state) + ", " + quoted + "\")";
}

std::shared_ptr<PresenceOption> MakeOption(std::int32_t state, std::string text, bool custom) {
    return std::make_shared<SimPresenceOption>(state, std::move(text), custom);
}

// Needs the custom flag as well as equal state and text, so a built-in option with the same values
// is never taken for a custom one.
bool IsCustom(const std::shared_ptr<PresenceOption>& option, std::int32_t state, const std::string& text) {
    const auto presence = option->getPresence();
    return option->isCustom() && presence->getState() == state && presence->getStatusText() == text;
}

}  // namespace

// Starts with an available presence and three built-in options without text. The callback set is
// given m_calls, so m_calls must be declared before it in the class.
SimPresenceService::SimPresenceService()
    : m_calls(std::make_shared<SimCallJournal>()),
      m_own(MakeOption(Presence::AVAILABLE, {}, false)),
      m_options{MakeOption(Presence::AVAILABLE, {}, false), MakeOption(Presence::AWAY, {}, false),
                MakeOption(Presence::DO_NOT_DISTURB, {}, false)},
      m_forcedLogoutCallbacks(
          std::make_unique<SimCallbackSet<ForcedLogoutCallback>>(m_calls, "PresenceService")) {}

// Defined here because deleting through the unique_ptr needs the complete SimCallbackSet type.
SimPresenceService::~SimPresenceService() = default;

std::shared_ptr<PresenceOption> SimPresenceService::getOwnPresenceOption() {
    // Withholding the option leaves m_own as it is, so offering it again brings back the latest
    // presence.
    return m_ownOffered ? m_own : nullptr;
}

std::shared_ptr<PresenceService::PresenceOptions> SimPresenceService::getPresenceOptions() {
    // Hands out a copy of the list, which does not follow later additions or removals.
    return std::make_shared<PresenceOptions>(m_options);
}

void SimPresenceService::setPresence(std::int32_t state, const std::string& text) {
    m_calls->record(Call("setPresence", state, text));
    setOwnPresence(state, text);
}

void SimPresenceService::deleteCustomStatus(std::int32_t state, const std::string& text) {
    m_calls->record(Call("deleteCustomStatus", state, text));
    // The result is dropped: the call is in the journal even if no option matched.
    removeCustomStatus(state, text);
}

void SimPresenceService::addForcedLogoutCallback(std::shared_ptr<ForcedLogoutCallback> callback) {
    m_forcedLogoutCallbacks->add("addForcedLogoutCallback", std::move(callback));
}

void SimPresenceService::removeForcedLogoutCallback(std::shared_ptr<ForcedLogoutCallback> callback) {
    m_forcedLogoutCallbacks->remove("removeForcedLogoutCallback", callback);
}

void SimPresenceService::setIsPresenceVisibleOnClient(bool visible) {
    // Only recorded; the presence and the options stay as they are, and the same goes for
    // setPresenceCapability.
    m_calls->record(std::string("setIsPresenceVisibleOnClient(") + (visible ? "true" : "false") + ")");
}

void SimPresenceService::setPresenceCapability(int capability, bool supported) {
    m_calls->record("setPresenceCapability(" + std::to_string(capability) + ", " +
                    (supported ? "true" : "false") + ")");
}

void SimPresenceService::setOwnPresence(std::int32_t state, std::string text) {
    // The own presence is never marked custom, even when its state and text equal those of a
    // custom option.
    m_own = MakeOption(state, std::move(text), false);
}

void SimPresenceService::setOwnPresenceOffered(bool offered) { m_ownOffered = offered; }

void SimPresenceService::setPresenceOptions(const std::vector<Option>& options) {
    PresenceOptions made;
    for (const Option& option : options) {
        made.push_back(MakeOption(option.state, option.text, option.custom));
    }
    // The new list is built aside and swapped in, so an exception while building leaves the old
    // options in place.
    m_options.swap(made);
}

void SimPresenceService::addCustomStatus(std::int32_t state, std::string text) {
    m_options.push_back(MakeOption(state, std::move(text), true));
}

bool SimPresenceService::removeCustomStatus(std::int32_t state, const std::string& text) {
    // Takes the first match only. addCustomStatus does not look for duplicates, so a status added
    // twice must be removed twice.
    const auto found = std::find_if(m_options.begin(), m_options.end(),
                                    [&](const auto& option) { return IsCustom(option, state, text); });
    if (found == m_options.end()) {
        return false;
    }
    m_options.erase(found);
    return true;
}

// Turns the options back into plain values, in list order and in the form that setPresenceOptions
// accepts.
std::vector<SimPresenceService::Option> SimPresenceService::presenceOptions() const {
    std::vector<Option> options;
    for (const auto& option : m_options) {
        const auto presence = option->getPresence();
        options.push_back(Option{presence->getState(), presence->getStatusText(), option->isCustom()});
    }
    return options;
}

std::vector<std::shared_ptr<ForcedLogoutCallback>> SimPresenceService::forcedLogoutCallbacks() const {
    return m_forcedLogoutCallbacks->held();
}

// A copy: a callback may be removed while the others hear it.
std::size_t SimPresenceService::raiseForcedLogout(int reason) {
    const std::vector<std::shared_ptr<ForcedLogoutCallback>> held = m_forcedLogoutCallbacks->held();
    for (const std::shared_ptr<ForcedLogoutCallback>& callback : held) {
        callback->OnForcedLogout(reason);
    }
    // Counts the callbacks held at the start, including those removed while the loop ran.
    return held.size();
}

}  // namespace QarnUnified::sim
