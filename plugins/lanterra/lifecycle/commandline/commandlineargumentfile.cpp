/*
 * Reads a small argument file and extracts its --userpass value. ReadArgumentFile opens the file,
 * checks it through the descriptor and loads it into a buffer that is wiped on destruction, then
 * hands the text to UserPassOfArgumentLines. Each failure returns early with a reason and leaves
 * `read` unset by this code; the descriptor and buffer clean up after themselves on every path.
 */
#include "lifecycle/commandline/commandlineargumentfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <vector>

#include "quelvoutils/commandlinehelper.h"
#include "quelvoutils/secureerasestring.h"
#include "secure/securebuffer.h"

namespace {

ArgumentFileRead Refused(std::string reason) {
    ArgumentFileRead result;
    result.refusal = std::move(reason);
    return result;
}

// Closes the descriptor when the read is over.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    ~FileDescriptor() {
        if (m_descriptor >= 0) {
            close(m_descriptor);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

// The file's bytes, wiped when they go.
class WipedBytes {
public:
    // Allocated once at full size, so the vector never reallocates and leaves an unwiped copy
    // behind. The extra byte reveals a file that exceeds the limit.
    WipedBytes() : m_bytes(MaxArgumentFileSize + 1) {}
    ~WipedBytes() { qarn::WipeBytes(m_bytes.data(), m_bytes.size()); }
    WipedBytes(const WipedBytes&) = delete;
    WipedBytes& operator=(const WipedBytes&) = delete;

    // Reads up to one byte more than the limit; false on a read error.
    bool ReadFrom(int descriptor) {
        // A single read may return fewer bytes than asked, so reading goes on until end of file or
        // a full buffer.
        while (m_used < m_bytes.size()) {
            const ssize_t count = read(descriptor, m_bytes.data() + m_used, m_bytes.size() - m_used);
            if (count < 0) {
                return false;
            }
            if (count == 0) {
                return true;
            }
            m_used += static_cast<std::size_t>(count);
        }
        return true;
    }
    // The view points into this buffer and must not outlive it.
    std::string_view Text() const { return {m_bytes.data(), m_used}; }

private:
    std::vector<char> m_bytes;
    std::size_t m_used = 0;
};

}  // namespace

// Each line is read in place, as a command line, and the value copies are wiped.
qarn::SecureString UserPassOfArgumentLines(std::string_view text) {
    qarn::SecureString kept;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read; the rest then becomes empty and ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        std::string value;
        // A later line that has the parameter replaces the value of an earlier one.
        if (quelvoutils::CommandLineHelper::extractParameter(line, "--userpass", value) >= 0) {
            kept = qarn::SecureString(value);
        }
        // The plain string is erased on each pass, whether or not the parameter was found.
        quelvoutils::secureEraseString(value);
    }
    return kept;
}

ArgumentFileRead ReadArgumentFile(const std::string& path) {
    // Non-blocking, so that opening a pipe without a writer does not wait.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return Refused("the file does not exist or cannot be opened");
    }
    struct stat status {};
    // Examining the open descriptor rather than the path means the checks apply to the very file
    // that is read, even if the path is replaced meanwhile.
    if (fstat(file.get(), &status) != 0) {
        return Refused("the file cannot be examined");
    }
    if (!S_ISREG(status.st_mode)) {
        return Refused("it is not a regular file");
    }
    if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > MaxArgumentFileSize) {
        return Refused("the file is larger than 64 KiB");
    }
    WipedBytes bytes;
    if (!bytes.ReadFrom(file.get())) {
        return Refused("the file cannot be read");
    }
    // The file can grow after its size was checked, so the bytes actually read are measured too:
    // 65536 pass, 65537 are refused.
    if (bytes.Text().size() > MaxArgumentFileSize) {
        return Refused("the file is larger than 64 KiB");
    }
    ArgumentFileRead result;
    result.read = true;
    // A file without the parameter still counts as read, with the value left as a
    // default-constructed string.
    result.userPass = UserPassOfArgumentLines(bytes.Text());
    return result;
}
