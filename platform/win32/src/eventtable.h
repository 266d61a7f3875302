#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "win32/kernelsim.h"

namespace win32 {

// The events of the desktop and this process's handles to them. An event lives while a
// handle of this process or another process's holds it. The lock guards the tables.
class EventTable {
public:
    static EventTable& instance();

    struct Opened {
        HANDLE handle = nullptr;
        bool existed = false;
    };
    // A handle to the named event (an unnamed one when the name is empty), made when it
    // does not exist.
    Opened create(const std::wstring& name, bool manualReset, bool initialState);
    // A handle to the existing named event; null when there is none.
    HANDLE open(const std::wstring& name, DWORD access);

    enum class Result { Done, NoHandle, NoAccess };
    Result set(HANDLE handle, bool signalled);
    bool close(HANDLE handle);

    void holdByOtherProcess(const std::wstring& name, bool manualReset);
    bool releaseByOtherProcess(const std::wstring& name);
    std::optional<sim::NamedEventState> state(const std::wstring& name) const;
    std::size_t handleCount() const;
    void reset();

private:
    struct Event {
        std::wstring name;
        bool manualReset = false;
        bool signalled = false;
        std::size_t signals = 0;
        std::size_t handles = 0;
        bool heldByOtherProcess = false;
    };
    struct Handle {
        std::shared_ptr<Event> event;
        DWORD access = 0;
    };

    EventTable() = default;
    HANDLE addHandle(const std::shared_ptr<Event>& event, DWORD access);
    void forgetIfUnheld(const std::shared_ptr<Event>& event);

    mutable std::mutex m_mutex;
    std::map<std::wstring, std::shared_ptr<Event>> m_named;
    std::map<HANDLE, Handle> m_handles;
    std::uintptr_t m_nextHandle = 0x5400000;
};

}  // namespace win32
