/*
 * Starts and ends callback timers through the process-wide timer registry and journals each call.
 * The tolerance reaches only the journal, not the registry.
 */
#include "pluginutils/timerutils.h"

#include <utility>

#include "journal.h"
#include "timerregistry.h"

namespace pluginutils {

int TimerUtils::SetTimer(std::function<void()> callback, UINT intervalMs, UINT toleranceMs, bool periodic) {
    Journal::instance().record("TimerUtils.SetTimer(" + std::to_string(intervalMs) + ", " +
                               std::to_string(toleranceMs) + ", " + (periodic ? "periodic" : "once") + ")");
    return TimerRegistry::instance().start(std::move(callback), intervalMs, periodic);
}

void TimerUtils::EndTimer(int id) {
    // Runs before the journal entry, which reports its result.
    const bool ended = TimerRegistry::instance().end(id);
    Journal::instance().record(std::string("TimerUtils.EndTimer(") + (ended ? "ended" : "none") + ")");
}

}  // namespace pluginutils
