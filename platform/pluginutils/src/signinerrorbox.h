#pragma once
// The screen reader's error box of the sign-in window on the simulated desktop: open
// with its text, or closed. Any thread may use it.

#include <mutex>
#include <optional>
#include <string>

namespace pluginutils {

class SignInErrorBox {
public:
    static SignInErrorBox& instance();

    void open(std::wstring text);
    void close();
    // The text of the open box; nothing while none is open.
    std::optional<std::wstring> text() const;

private:
    SignInErrorBox() = default;

    mutable std::mutex m_mutex;
    std::optional<std::wstring> m_text;
};

}  // namespace pluginutils
