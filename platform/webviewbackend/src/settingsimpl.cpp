/*
 * Copies the stored settings into a plain record of values.
 */
#include "settingsimpl.h"

namespace webviewbackend {

namespace {

// Null becomes empty text, so the record shows both alike.
std::wstring TextOf(const wv2::SharedText& text) { return text ? *text : std::wstring(); }

}  // namespace

sim::ContextSettings SettingsImpl::Values() const {
    // Values are matched by position, so keep this order.
    return {TextOf(m_initialUrl),
            m_skip,
            m_install,
            TextOf(m_downloadLink),
            TextOf(m_cacheFolder),
            TextOf(m_userDataFolder),
            TextOf(m_language),
            TextOf(m_browserArguments)};
}

}  // namespace webviewbackend
