#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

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

    // A wait for any one of the events (WAIT_OBJECT_0 + index), for at most `timeoutMs`
    // on the one clock (INFINITE: no limit): WAIT_TIMEOUT, or WAIT_FAILED for a handle
    // that is no event or, when `failable`, while failures are asked for.
    DWORD wait(const std::vector<HANDLE>& handles, DWORD timeoutMs, bool failable);
    // The one clock moved: timed waits look again.
    void clockMoved();
    std::size_t waitsBegun() const;
    bool awaitBlocked(std::size_t waitsBegun, std::chrono::milliseconds timeout);
    void failWaits(std::size_t count);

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

    // The first signalled event's index, taking an auto-reset event's signal; or nothing.
    std::optional<std::size_t> takeSignal(const std::vector<std::shared_ptr<Event>>& events);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;  // an event, the clock or the waits changed
    std::size_t m_waitsBegun = 0;
    std::size_t m_blocked = 0;
    std::size_t m_failuresAsked = 0;
    std::map<std::wstring, std::shared_ptr<Event>> m_named;
    std::map<HANDLE, Handle> m_handles;
    std::uintptr_t m_nextHandle = 0x5400000;
};

}  // namespace win32
