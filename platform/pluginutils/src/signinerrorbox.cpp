/*
 * Holds the text of the sign-in error box behind a lock and lets ProcessUtils open and close it.
 * Both calls are journaled, but the box opens only while a screen reader is running.
 */
#include "signinerrorbox.h"

#include <utility>

#include "journal.h"
#include "journaltext.h"
#include "pluginutils/processutils.h"

namespace pluginutils {

SignInErrorBox& SignInErrorBox::instance() {
    static SignInErrorBox box;
    return box;
}

void SignInErrorBox::open(std::wstring text) {
    const std::lock_guard lock(m_mutex);
    m_text = std::move(text);
}

void SignInErrorBox::close() {
    const std::lock_guard lock(m_mutex);
    // An empty optional means closed, which differs from an open box with empty text.
    m_text.reset();
}

std::optional<std::wstring> SignInErrorBox::text() const {
    const std::lock_guard lock(m_mutex);
    return m_text;
}

void ProcessUtils::createJawsErrorMessageBoxSignin(std::wstring text) {
    // Recorded before the text is moved into the box.
    Journal::instance().record("ProcessUtils.createJawsErrorMessageBoxSignin(" + QuotedText(text) + ")");
    if (checkIfScreenReaderIsRunning()) {
        SignInErrorBox::instance().open(std::move(text));
    }
}

void ProcessUtils::closeJawsErrorMessageBoxSignin() {
    Journal::instance().record("ProcessUtils.closeJawsErrorMessageBoxSignin()");
    SignInErrorBox::instance().close();
}

}  // namespace pluginutils
