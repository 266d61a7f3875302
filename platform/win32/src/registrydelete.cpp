/*
 * Deletes a key's subtree through the shared RegistryTree and journals the call with its status,
 * which is returned unchanged.
 */
#include "win32/registrydelete.h"

#include <string>

#include "format.h"
#include "journal.h"
#include "registrytree.h"

namespace {

// Names the statuses that deleteTree returns; another value is written as a decimal number.
std::string StatusText(LSTATUS status) {
    switch (status) {
        case ERROR_SUCCESS:
            return "ERROR_SUCCESS";
        case ERROR_FILE_NOT_FOUND:
            return "ERROR_FILE_NOT_FOUND";
        case ERROR_ACCESS_DENIED:
            return "ERROR_ACCESS_DENIED";
        case ERROR_INVALID_HANDLE:
            return "ERROR_INVALID_HANDLE";
        default:
            return std::to_string(status);
    }
}

}  // namespace

// A null or empty sub-key empties the key itself but keeps it.
LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey) {
    const LSTATUS result = win32::RegistryTree::instance().deleteTree(key, subKey);
    win32::Journal::instance().record(
        "RegDeleteTreeW",
        win32::Arguments(key == HKEY_CURRENT_USER ? std::string("HKEY_CURRENT_USER") : win32::HandleText(key),
                         win32::QuotedText(subKey)),
        StatusText(result));
    return result;
}
