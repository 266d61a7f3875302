/*
 * Keeps each store as a folder of numbered certificate files. StoreFolderOf checks the root and
 * the store's name and yields the folder that the read, write and remove functions then work in;
 * they don't check it again. The numbers give the stored order, and a new copy takes the number
 * after the highest. Unsuitable files are skipped when reading, yet their numbers still count when
 * the next one is chosen.
 */
#include "storefolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

namespace crypt32::detail {

namespace {

constexpr off_t kMaxCopyBytes = 64 * 1024;
constexpr const char* kExtension = ".cer";

std::string CopyPath(const std::string& folder, std::uint64_t number) {
    return folder + "/" + std::to_string(number) + kExtension;
}

// The number of a copy's file name "<digits>.cer"; nothing for any other name.
std::optional<std::uint64_t> CopyNumber(std::string_view name) {
    if (!name.ends_with(kExtension)) {
        return std::nullopt;
    }
    name.remove_suffix(std::string_view(kExtension).size());
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // from_chars stops at the first character that is no digit, so the end must be checked as
    // well: "12.cer" gives 12, while "12a.cer" and ".cer" give nothing. A number too large for 64
    // bits is refused through the error code.
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::vector<BYTE>> ReadFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::optional<std::vector<BYTE>> bytes;
    // Checks the opened descriptor, not the path, so the type and size belong to the file that is
    // read. Exactly 65536 bytes still pass.
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kMaxCopyBytes) {
        std::vector<BYTE> content(static_cast<std::size_t>(status.st_size));
        // A short read leaves the result empty, so no truncated copy gets out.
        if (read(descriptor, content.data(), content.size()) == static_cast<ssize_t>(content.size())) {
            bytes = std::move(content);
        }
    }
    close(descriptor);
    return bytes;
}

// The numbers of the folder's copy files, in order.
std::vector<std::uint64_t> CopyNumbers(const std::string& folder) {
    std::vector<std::uint64_t> numbers;
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) {
        return numbers;
    }
    while (const dirent* entry = readdir(directory)) {
        if (const std::optional<std::uint64_t> number = CopyNumber(entry->d_name)) {
            numbers.push_back(*number);
        }
    }
    closedir(directory);
    // readdir promises no order, and WriteCopy takes the last element as the highest number.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool IsStoreName(const std::wstring& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](wchar_t character) {
        return (character >= L'A' && character <= L'Z') || (character >= L'a' && character <= L'z') ||
               (character >= L'0' && character <= L'9');
    });
}

}  // namespace

bool IsPrivateFolder(const std::string& path) {
    struct stat status {};
    // lstat describes a link itself, so a link to a folder fails S_ISDIR. The mask 077 covers the
    // group and other bits: 0700 passes, 0750 leaves 050 and fails.
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & 077) == 0;
}

std::optional<std::string> StoreFolderOf(const std::string& root, const std::wstring& storeName) {
    if (root.empty() || !IsStoreName(storeName) || !IsPrivateFolder(root)) {
        return std::nullopt;
    }
    // The name is ASCII letters and digits by now, so narrowing each character loses nothing and
    // no slash or dot can lead out of the root.
    const std::string folder = root + "/" + std::string(storeName.begin(), storeName.end());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return std::nullopt;
    }
    if (!IsPrivateFolder(folder)) {
        return std::nullopt;
    }
    return folder;
}

std::vector<StoredCopy> ReadCopies(const std::string& folder) {
    std::vector<StoredCopy> copies;
    for (const std::uint64_t number : CopyNumbers(folder)) {
        std::optional<std::vector<BYTE>> der = ReadFile(CopyPath(folder, number));
        if (der && ParseCertificate(*der)) {
            copies.push_back({number, std::move(*der)});
        }
    }
    return copies;
}

bool WriteCopy(const std::string& folder, const std::vector<BYTE>& der) {
    const std::vector<std::uint64_t> numbers = CopyNumbers(folder);
    // With 1, 2 and 5 present the next is 6; gaps are not filled. O_EXCL below makes the open fail
    // rather than overwrite a file that has appeared meanwhile.
    const std::uint64_t next = numbers.empty() ? 1 : numbers.back() + 1;
    const std::string path = CopyPath(folder, next);
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return false;
    }
    const bool written = write(descriptor, der.data(), der.size()) == static_cast<ssize_t>(der.size());
    const bool closed = close(descriptor) == 0;
    if (!written || !closed) {
        // Takes the partial file away, so a failed write leaves no numbered file behind.
        unlink(path.c_str());
        return false;
    }
    return true;
}

bool RemoveCopy(const std::string& folder, std::uint64_t number) {
    return unlink(CopyPath(folder, number).c_str()) == 0;
}

}  // namespace crypt32::detail
