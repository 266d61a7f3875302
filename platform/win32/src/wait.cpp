/*
 * Implements the kernel wait functions by passing the handles to the shared EventTable, and lets
 * simulation code count, observe and fail waits through the same table.
 */
#include "win32/wait.h"

#include <vector>

#include "eventtable.h"
#include "win32/error.h"
#include "win32/registry.h"
#include "win32/waitsim.h"

namespace {

// Sets the last error for WAIT_FAILED alone, so a timeout leaves the previous error in place.
DWORD Finished(DWORD result, DWORD error) {
    if (result == WAIT_FAILED) {
        SetLastError(error);
    }
    return result;
}

}  // namespace

extern "C" {

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
    return Finished(win32::EventTable::instance().wait({object}, milliseconds, false),
                    static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds) {
    // Waiting for all objects at once is not supported and fails like a bad count. The check also
    // keeps the vector below from reading a null array.
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || handles == nullptr || waitAll != FALSE) {
        return Finished(WAIT_FAILED, static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    return Finished(
        win32::EventTable::instance().wait(std::vector<HANDLE>(handles, handles + count), milliseconds, true),
        static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

}  // extern "C"

namespace win32::sim {

std::size_t kernelWaitsBegun() { return EventTable::instance().waitsBegun(); }

bool awaitThreadBlockedInWait(std::size_t waitsBegun, std::chrono::milliseconds timeout) {
    return EventTable::instance().awaitBlocked(waitsBegun, timeout);
}

void failMultipleObjectWaits(std::size_t count) { EventTable::instance().failWaits(count); }

}  // namespace win32::sim
