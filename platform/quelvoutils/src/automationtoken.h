#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quelvoutils {

// The listener's token: 32 bytes from the system's random source as 64 lower-case hex
// digits, written with a line feed to "quelvo-automation-<port>.token" in the token
// directory, or, without one, in a private directory made for it ("quelvo-automation-"
// and six random characters under /tmp, mode 0700), whose name no other user can take
// first. The file is created exclusively (never through a link, never over another
// user's file) and readable and writable by its owner only (mode 0600); it is removed
// when the token goes, and the private directory with it.
class AutomationToken {
public:
    static constexpr std::size_t RandomBytes = 32;

    // A new token with its file, or nothing (with `error` telling why) when the random
    // source, the private directory or the file fails. An empty `directory` asks for a
    // private one.
    static std::optional<AutomationToken> create(const std::string& directory, std::uint32_t port,
                                                 std::string& error);
    static std::string fileName(std::uint32_t port);

    ~AutomationToken();
    AutomationToken(AutomationToken&& other) noexcept;
    AutomationToken& operator=(AutomationToken&&) = delete;
    AutomationToken(const AutomationToken&) = delete;
    AutomationToken& operator=(const AutomationToken&) = delete;

    const std::string& path() const { return m_path; }
    // The length of the token's text, without the line feed.
    std::size_t length() const { return m_text.size(); }
    // Whether `line` is the token, compared in time that does not depend on where the
    // texts differ.
    bool matches(std::string_view line) const;

private:
    AutomationToken(std::string text, std::string path, std::string privateDirectory);

    std::string m_text;
    std::string m_path;
    std::string m_privateDirectory;  // empty when the directory was given
};

}  // namespace quelvoutils
