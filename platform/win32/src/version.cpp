/*
 * Answers the file version functions for one file, the running executable, with a version chosen
 * by simulation code. The four parts are stored under a mutex; GetFileVersionInfoSizeW and
 * GetFileVersionInfoW build a block from them, and VerQueryValueW finds the fixed part inside the
 * caller's copy. Callers ask for the size, then copy, then query.
 */
#include "win32/version.h"

#include <cstring>
#include <mutex>
#include <optional>
#include <string>

#include "win32/module.h"
#include "win32/versionsim.h"

namespace {

constexpr char kBlockTag[8] = {'V', 'S', '_', 'B', 'L', 'O', 'C', 'K'};

// What GetFileVersionInfoW copies: a tag of this stand-in, then the fixed part.
struct VersionBlock {
    // Comes first so that VerQueryValueW can recognise a block before it looks at the fixed part.
    char tag[sizeof kBlockTag] = {};
    VS_FIXEDFILEINFO fixed;
};

class VersionStore {
public:
    static VersionStore& instance() {
        static VersionStore store;
        return store;
    }

    void set(std::optional<std::array<WORD, 4>> parts) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_parts = parts;
    }

    // The block of the file, when it is the executable and it has one.
    std::optional<VersionBlock> blockOf(LPCWSTR fileName) const {
        if (fileName == nullptr || !IsExecutable(fileName)) {
            return std::nullopt;
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_parts) {
            return std::nullopt;
        }
        VersionBlock block;
        std::memcpy(block.tag, kBlockTag, sizeof kBlockTag);
        const std::array<WORD, 4>& parts = *m_parts;
        block.fixed.dwProductVersionMS = MAKELONG(parts[1], parts[0]);
        block.fixed.dwProductVersionLS = MAKELONG(parts[3], parts[2]);
        block.fixed.dwFileVersionMS = block.fixed.dwProductVersionMS;
        block.fixed.dwFileVersionLS = block.fixed.dwProductVersionLS;
        return block;
    }

private:
    static bool IsExecutable(LPCWSTR fileName) {
        wchar_t path[4096] = {};
        const DWORD length = GetModuleFileNameW(nullptr, path, 4096);
        // An exact comparison with the path the system reports, so a different letter case or a
        // relative name does not match.
        return length != 0 && std::wstring_view(path, length) == std::wstring_view(fileName);
    }

    mutable std::mutex m_mutex;
    std::optional<std::array<WORD, 4>> m_parts;
};

}  // namespace

namespace win32::sim {

void setExecutableProductVersion(std::optional<std::array<WORD, 4>> parts) {
    VersionStore::instance().set(parts);
}

}  // namespace win32::sim

extern "C" DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, LPDWORD handle) {
    if (handle != nullptr) {
        *handle = 0;
    }
    return VersionStore::instance().blockOf(fileName) ? static_cast<DWORD>(sizeof(VersionBlock)) : 0;
}

extern "C" BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD, DWORD length, LPVOID data) {
    const std::optional<VersionBlock> block = VersionStore::instance().blockOf(fileName);
    // A buffer larger than the block is accepted; one that is too small is left untouched.
    if (!block || data == nullptr || length < sizeof(VersionBlock)) {
        return FALSE;
    }
    std::memcpy(data, &*block, sizeof(VersionBlock));
    return TRUE;
}

extern "C" BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* value, UINT* length) {
    // The root block is the one query that is answered; others, such as string tables, give FALSE
    // and leave the outputs alone.
    if (block == nullptr || subBlock == nullptr || std::wstring_view(subBlock) != L"\\" || value == nullptr) {
        return FALSE;
    }
    // The value handed out points into this block, so it is valid as long as the caller keeps the
    // buffer.
    const auto* versionBlock = static_cast<const VersionBlock*>(block);
    if (std::memcmp(versionBlock->tag, kBlockTag, sizeof kBlockTag) != 0 ||
        versionBlock->fixed.dwSignature != VS_FFI_SIGNATURE) {
        return FALSE;
    }
    *value = const_cast<VS_FIXEDFILEINFO*>(&versionBlock->fixed);
    if (length != nullptr) {
        *length = sizeof(VS_FIXEDFILEINFO);
    }
    return TRUE;
}
