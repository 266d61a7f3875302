/*
 * Sets up and inspects the state that the certificate functions share. Copies can be added or read
 * back only once a store folder is set. Each function takes the one non-recursive lock itself, so
 * none may be called with it held.
 */
#include "crypt32/sim.h"

#include <sys/stat.h>

#include <cerrno>

#include "state.h"
#include "storefolder.h"

namespace crypt32::sim {

using detail::TheState;

bool useStoreFolder(const std::string& path) {
    // EEXIST also covers a plain file or a link, so the folder check must follow mkdir. A refusal
    // keeps the earlier folder.
    if (path.empty() || (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) ||
        !detail::IsPrivateFolder(path)) {
        return false;
    }
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    state.storeFolder = path;
    return true;
}

std::string storeFolder() {
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    return state.storeFolder;
}

bool addCopy(const std::wstring& storeName, const std::vector<BYTE>& certificate) {
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    const std::optional<std::string> folder = detail::StoreFolderOf(state.storeFolder, storeName);
    // Bytes that don't parse are never written. Stores already open keep their old snapshot.
    return folder && detail::ParseCertificate(certificate) && detail::WriteCopy(*folder, certificate);
}

std::vector<std::vector<BYTE>> storedCopies(const std::wstring& storeName) {
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    std::vector<std::vector<BYTE>> copies;
    if (const std::optional<std::string> folder = detail::StoreFolderOf(state.storeFolder, storeName)) {
        for (detail::StoredCopy& copy : detail::ReadCopies(*folder)) {
            copies.push_back(std::move(copy.der));
        }
    }
    return copies;
}

std::vector<ViewerRequest> viewerRequests() {
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    return state.viewerRequests;
}

std::size_t liveContexts() {
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    // Counts records, not references: a context with two references counts once.
    return state.contexts.size();
}

std::size_t openStores() {
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    return state.stores.size();
}

void reset() {
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    // Contexts stay, so callers can still release theirs; nextStore runs on, so old handles are
    // not reissued.
    state.storeFolder.clear();
    state.viewerRequests.clear();
    state.stores.clear();
}

}  // namespace crypt32::sim
