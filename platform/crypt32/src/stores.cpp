// The current user's system stores.

#include <algorithm>

#include "state.h"
#include "storefolder.h"
#include "win32/error.h"
#include "win32/registry.h"

using crypt32::detail::ContextRecord;
using crypt32::detail::OpenStore;
using crypt32::detail::TheState;

namespace {

constexpr DWORD kWriteFault = 29;  // ERROR_WRITE_FAULT

BOOL Fail(DWORD code) {
    SetLastError(code);
    return FALSE;
}

// The pointer holds until the store is closed or the state reset, so use it only under the lock.
OpenStore* FindStore(crypt32::detail::State& state, HCERTSTORE store) {
    const auto found = state.stores.find(store);
    return found == state.stores.end() ? nullptr : &found->second;
}

bool Matches(const std::vector<BYTE>& der, const X509& certificate) {
    const crypt32::detail::X509Ptr stored = crypt32::detail::ParseCertificate(der);
    return stored && crypt32::detail::SameIssuerAndSerial(*stored, certificate);
}

// Writes the certificate to the store's folder as the disposition says; the error code,
// or 0 when it is stored.
DWORD Store(OpenStore& store, const ContextRecord& record, DWORD disposition) {
    // Reads the folder rather than the handle's snapshot, so copies added through other handles
    // count too.
    std::vector<crypt32::detail::StoredCopy> onDisk = crypt32::detail::ReadCopies(store.folder);
    const auto matching = [&record](const crypt32::detail::StoredCopy& copy) {
        return Matches(copy.der, *record.certificate);
    };
    const bool held = std::any_of(onDisk.begin(), onDisk.end(), matching);
    if (held && disposition == CERT_STORE_ADD_NEW) {
        return CRYPT_E_EXISTS;
    }
    if (held && disposition == CERT_STORE_ADD_USE_EXISTING) {
        return 0;
    }
    // Each matching copy goes and the new one is appended: with 1, 2 and 3 on disk and 2 matching,
    // 2 is removed and 4 written. CERT_STORE_ADD_ALWAYS skips all these checks and may leave
    // duplicates.
    if (disposition == CERT_STORE_ADD_REPLACE_EXISTING) {
        for (const crypt32::detail::StoredCopy& copy : onDisk) {
            if (matching(copy) && !crypt32::detail::RemoveCopy(store.folder, copy.number)) {
                return kWriteFault;
            }
        }
    }
    return crypt32::detail::WriteCopy(store.folder, record.der) ? 0 : kWriteFault;
}

bool IsDisposition(DWORD disposition) {
    // Relies on the constants being consecutive, from CERT_STORE_ADD_NEW (1) to
    // CERT_STORE_ADD_ALWAYS (4).
    return disposition >= CERT_STORE_ADD_NEW && disposition <= CERT_STORE_ADD_ALWAYS;
}

}  // namespace

extern "C" {

HCERTSTORE CertOpenSystemStoreW(HCRYPTPROV_LEGACY /*provider*/, LPCWSTR storeName) {
    if (storeName == nullptr || *storeName == L'\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    // Also yields nothing when no store folder has been set, so that too is reported as access
    // denied.
    const std::optional<std::string> folder = crypt32::detail::StoreFolderOf(state.storeFolder, storeName);
    if (!folder) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    // The handle is a counter value, not an address, and must not be dereferenced. Opening one
    // store twice gives two handles, each with its own snapshot.
    const auto handle = reinterpret_cast<HCERTSTORE>(state.nextStore++);
    state.stores[handle] = OpenStore{*folder, crypt32::detail::ReadCopies(*folder)};
    return handle;
}

BOOL CertCloseStore(HCERTSTORE store, DWORD /*flags*/) {
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    // Contexts found through the store outlive it; they own their bytes and are released
    // separately.
    return state.stores.erase(store) == 1 ? TRUE : Fail(ERROR_INVALID_HANDLE);
}

BOOL CertAddCertificateContextToStore(HCERTSTORE store, PCCERT_CONTEXT context, DWORD disposition,
                                      PCCERT_CONTEXT* stored) {
    // Cleared before any check, so every failure leaves the caller with null.
    if (stored != nullptr) {
        *stored = nullptr;
    }
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    OpenStore* open = FindStore(state, store);
    const ContextRecord* record = FindContext(state, context);
    if (open == nullptr || record == nullptr) {
        return Fail(ERROR_INVALID_HANDLE);
    }
    if (!IsDisposition(disposition)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    if (const DWORD error = Store(*open, *record, disposition); error != 0) {
        return Fail(error);
    }
    // Only this handle's snapshot is renewed; the index given to the new context below refers to
    // it.
    open->copies = crypt32::detail::ReadCopies(open->folder);
    if (stored != nullptr) {
        const auto copy = std::find_if(open->copies.begin(), open->copies.end(), [record](const auto& held) {
            return Matches(held.der, *record->certificate);
        });
        if (copy != open->copies.end()) {
            // MakeContext can be dereferenced here because ReadCopies keeps only bytes that parse.
            // The caller owns the new reference.
            const auto index = static_cast<std::size_t>(copy - open->copies.begin());
            *stored = &MakeContext(state, copy->der, store, index)->context;
        }
    }
    return TRUE;
}

PCCERT_CONTEXT CertFindCertificateInStore(HCERTSTORE store, DWORD /*encoding*/, DWORD /*findFlags*/,
                                          DWORD findType, const void* findParameter,
                                          PCCERT_CONTEXT previous) {
    auto& state = TheState();
    const std::lock_guard guard(state.lock);
    // The position is read before the release below, which may destroy the record. A previous
    // context at index 1 of this store resumes at 2; one that is not live or belongs to another
    // store starts at 0.
    const ContextRecord* after = previous != nullptr ? FindContext(state, previous) : nullptr;
    const bool fromPrevious = after != nullptr && after->context.hCertStore == store;
    const std::size_t start = fromPrevious ? after->storeIndex + 1 : 0;
    if (previous != nullptr) {
        // Done before the remaining checks, so the caller's reference is used up even when the
        // search fails. A loop that passes each result back in until null has nothing left to
        // release.
        ReleaseContext(state, previous);
    }
    const OpenStore* open = FindStore(state, store);
    if (open == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const ContextRecord* wanted = nullptr;
    // Here the parameter is itself a context and must still be live after that release.
    if (findType == CERT_FIND_EXISTING) {
        wanted = FindContext(state, static_cast<PCCERT_CONTEXT>(findParameter));
        if (wanted == nullptr) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
    } else if (findType != CERT_FIND_ANY) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    for (std::size_t index = start; index < open->copies.size(); ++index) {
        // Without a wanted certificate, as for CERT_FIND_ANY, the first copy from the start index
        // is taken.
        if (wanted == nullptr || Matches(open->copies[index].der, *wanted->certificate)) {
            return &MakeContext(state, open->copies[index].der, store, index)->context;
        }
    }
    SetLastError(CRYPT_E_NOT_FOUND);
    return nullptr;
}

}  // extern "C"
