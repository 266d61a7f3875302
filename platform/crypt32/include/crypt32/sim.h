#pragma once
// Simulation controls of the certificate functions: where the current user's system
// stores live, a copy added by another program, what a store holds, and what the
// certificate viewer was asked to show. Used by tests and the simulated client, never by
// the plug-in.

#include <cstddef>
#include <string>
#include <vector>

#include "win32/types.h"

namespace crypt32::sim {

// --- The current user's stores ------------------------------------------------------

// The folder that holds the current user's system stores from now on, one folder per
// store under it (made on first use, mode 0700), one file per stored copy (mode 0600).
// A missing folder is made with mode 0700. False, with nothing changed, when the path is
// empty, no folder can be made there, or it is not a folder of the current user's own
// that only the user may enter (a symbolic link counts as none): a store that others
// can write to would let them add certificates the user trusts. Until a folder is given
// no store opens.
bool useStoreFolder(const std::string& path);
// The folder given last, or the empty text.
std::string storeFolder();

// Another program adds a copy of the certificate (its DER bytes) to the store, as the
// store's own functions never do for a certificate it holds already: the store holds one
// copy more. Handles opened before do not see it. False when the store cannot be opened
// or written, or the bytes are no certificate.
bool addCopy(const std::wstring& storeName, const std::vector<BYTE>& certificate);

// The DER bytes of every copy the store holds now, in the order they were added; empty
// when it cannot be opened.
std::vector<std::vector<BYTE>> storedCopies(const std::wstring& storeName);

// --- The viewer ---------------------------------------------------------------------

// One CryptUIDlgViewCertificateW call that showed a certificate.
struct ViewerRequest {
    DWORD size = 0;
    HWND parent = nullptr;
    DWORD flags = 0;
    std::wstring title;  // empty for none
    std::vector<BYTE> certificate;
    DWORD purposes = 0;
    DWORD stores = 0;
    DWORD pages = 0;
    DWORD startPage = 0;
};
std::vector<ViewerRequest> viewerRequests();

// --- Handles ------------------------------------------------------------------------

// How many contexts and store handles are live (made or found and not freed, opened and
// not closed).
std::size_t liveContexts();
std::size_t openStores();

// No store folder (the files stay where they are), no viewer requests, every store
// handle closed. Contexts stay the caller's to free.
void reset();

}  // namespace crypt32::sim
