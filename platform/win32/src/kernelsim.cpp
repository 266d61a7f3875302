/*
 * Gives simulation code direct control of the event and module tables. Each function forwards to a
 * table's single instance, and the named events are held and released on behalf of another
 * process, apart from the handles that openEventHandles counts.
 */
#include "win32/kernelsim.h"

#include "eventtable.h"
#include "moduletable.h"

namespace win32::sim {

void createNamedEvent(const std::wstring& name, bool manualReset) {
    EventTable::instance().holdByOtherProcess(name, manualReset);
}

bool closeNamedEvent(const std::wstring& name) { return EventTable::instance().releaseByOtherProcess(name); }

std::optional<NamedEventState> namedEvent(const std::wstring& name) {
    return EventTable::instance().state(name);
}

std::size_t openEventHandles() { return EventTable::instance().handleCount(); }

HMODULE loadModule(const std::wstring& path, std::map<std::string, FARPROC> exports) {
    return ModuleTable::instance().load(path, std::move(exports));
}

bool unloadModule(HMODULE module) { return ModuleTable::instance().unload(module); }

}  // namespace win32::sim
