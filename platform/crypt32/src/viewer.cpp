// The certificate viewer: each request is recorded, and the user closes it at once.

#include "crypt32/certificateviewer.h"
#include "state.h"
#include "win32/error.h"
#include "win32/registry.h"

extern "C" {

BOOL CryptUIDlgViewCertificateW(PCCRYPTUI_VIEWCERTIFICATE_STRUCTW info, BOOL* propertiesChanged) {
    // dwSize must equal this exactly; larger values are refused as well.
    constexpr DWORD kRecordSize = 72;
    auto& state = crypt32::detail::TheState();
    const std::lock_guard guard(state.lock);
    // The null and size tests come first, so no other field is read from a structure of another
    // size. A context that is not live ends in the same error.
    const crypt32::detail::ContextRecord* record =
        info != nullptr && info->dwSize == kRecordSize ? FindContext(state, info->pCertContext) : nullptr;
    if (record == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The bytes come from the record, not through the caller's context pointer. A null title is
    // recorded as an empty string.
    state.viewerRequests.push_back({info->dwSize, info->hwndParent, info->dwFlags,
                                    info->szTitle != nullptr ? std::wstring(info->szTitle) : std::wstring(),
                                    record->der, info->cPurposes, info->cStores, info->cPropSheetPages,
                                    info->nStartPage});
    if (propertiesChanged != nullptr) {
        *propertiesChanged = FALSE;
    }
    return TRUE;
}

}  // extern "C"
