/*
 * Makes the listener's secret token and the file that passes it on, and removes both when the
 * token object goes. create draws the random text, picks or makes the directory, clears a stale
 * file away and creates the new one exclusively. Once the AutomationToken is built it owns the
 * file and any private directory, so later failures clean up through its destructor. matches then
 * checks a received line against the text.
 */
#include "automationtoken.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "quelvoutils/secureerasestring.h"
#include "uniquefd.h"

namespace quelvoutils {
namespace {

// Fills the whole buffer or returns false. getrandom may deliver less than asked: after 20 of 32
// bytes, the next call asks for 12 at offset 20. A signal just repeats the call.
bool FillRandom(unsigned char* bytes, std::size_t count) {
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t got = getrandom(bytes + filled, count - filled, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

// Two digits for each byte, high half first: 0xA7 becomes "a7", so 32 bytes give 64 digits. The
// empty text means that the random source failed.
std::string RandomText() {
    unsigned char bytes[AutomationToken::RandomBytes];
    if (!FillRandom(bytes, sizeof bytes)) {
        return {};
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    explicit_bzero(bytes, sizeof bytes);
    return text;
}

// A file of ours left by a run that ended without removing it goes; anything else at
// the path (a link, another user's file) stays, and the exclusive creation then fails.
void RemoveStaleFile(const std::string& path) {
    struct stat status {};
    // lstat looks at the path itself, so a link is seen as a link and not as the regular file it
    // may point to.
    if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid()) {
        unlink(path.c_str());
    }
}

// write may take just a part of the text, so the loop goes on from the first byte not yet written.
// A result of 0 counts as a failure, which keeps the loop from spinning.
bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t done = write(fd, text.data() + written, text.size() - written);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(done);
    }
    return true;
}

// A new directory that only the current user can enter, or the empty text.
std::string MakePrivateDirectory(std::string& error) {
    std::string pattern = "/tmp/quelvo-automation-XXXXXX";
    // mkdtemp replaces the six X characters in place, so `pattern` holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        error = std::string("cannot create a private directory: ") + std::strerror(errno);
        return {};
    }
    return pattern;
}

}  // namespace

std::optional<AutomationToken> AutomationToken::create(const std::string& directory, std::uint32_t port,
                                                       std::string& error) {
    std::string text = RandomText();
    if (text.empty()) {
        error = "no random source";
        return std::nullopt;
    }
    const std::string privateDirectory = directory.empty() ? MakePrivateDirectory(error) : std::string();
    const std::string& parent = directory.empty() ? privateDirectory : directory;
    // Empty only when the private directory could not be made; `error` was set there.
    if (parent.empty()) {
        secureEraseString(text);
        return std::nullopt;
    }
    // "/run/x" and "/run/x/" both lead to "/run/x/quelvo-automation-5000.token" for port 5000.
    const std::string path = parent + (parent.ends_with('/') ? "" : "/") + fileName(port);
    RemoveStaleFile(path);
    const UniqueFd file(
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file) {
        error = "cannot create " + path + ": " + std::strerror(errno);
        secureEraseString(text);
        // No token owns the private directory yet, so it has to be removed by hand.
        if (!privateDirectory.empty()) {
            rmdir(privateDirectory.c_str());
        }
        return std::nullopt;
    }
    // From here on the token's destructor removes the file and the private directory, also on the
    // early return below.
    AutomationToken token(std::move(text), path, privateDirectory);
    std::string line = token.m_text + "\n";
    // The mode given to open is narrowed by the process's umask; fchmod sets exactly 0600 before
    // the token is written.
    const bool written = fchmod(file.get(), S_IRUSR | S_IWUSR) == 0 && WriteAll(file.get(), line);
    secureEraseString(line);
    if (!written) {
        error = "cannot write " + path;
        return std::nullopt;
    }
    return token;
}

std::string AutomationToken::fileName(std::uint32_t port) {
    return "quelvo-automation-" + std::to_string(port) + ".token";
}

AutomationToken::AutomationToken(std::string text, std::string path, std::string privateDirectory)
    : m_text(std::move(text)), m_path(std::move(path)), m_privateDirectory(std::move(privateDirectory)) {}

// The file goes first, because rmdir removes empty directories only. A moved-from token has empty
// paths and touches nothing on disk.
AutomationToken::~AutomationToken() {
    if (!m_path.empty()) {
        unlink(m_path.c_str());
    }
    if (!m_privateDirectory.empty()) {
        rmdir(m_privateDirectory.c_str());
    }
    secureEraseString(m_text);
}

// The exchange leaves the other token's texts empty. With its paths still set, its destructor
// would delete the file that this token now owns.
AutomationToken::AutomationToken(AutomationToken&& other) noexcept
    : m_text(std::exchange(other.m_text, {})),
      m_path(std::exchange(other.m_path, {})),
      m_privateDirectory(std::exchange(other.m_privateDirectory, {})) {}

bool AutomationToken::matches(std::string_view line) const {
    if (line.size() != m_text.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Differences are gathered instead of ending the loop: '5' against '7' leaves 0x02 set,
        // and no later character can clear it.
        difference |= static_cast<unsigned char>(line[i] ^ m_text[i]);
    }
    return difference == 0;
}

}  // namespace quelvoutils
