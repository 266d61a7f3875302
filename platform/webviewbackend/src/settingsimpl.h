/*
 * Holds the settings in plain members that the setters overwrite and the getters hand back, with
 * no validation, conversion or notification on the way. Text travels as wv2::SharedText, which can
 * be null, and null is stored and returned like any other value. Values() is the exception: it
 * flattens the texts into strings for the simulation's records. Nothing here locks, so calls from
 * several threads need ordering by the caller.
 */
#pragma once
// The back end's settings: what the library stores, read back as it was stored.

#include "webviewbackend/sim.h"
#include "webviewcontract/settings.h"

namespace webviewbackend {

class SettingsImpl final : public wv2::Settings {
public:
    bool SkipRuntimeCheck() const override { return m_skip; }
    void SetSkipRuntimeCheck(bool skip) override { m_skip = skip; }
    // Overwrites whatever the caller's variable held, even when the stored text is null.
    void GetInitialUrl(wv2::SharedText& url) const override { url = m_initialUrl; }
    // The parameter is taken by value and moved into the member, so the setter itself makes no
    // further copy.
    void SetInitialUrl(wv2::SharedText url) override { m_initialUrl = std::move(url); }
    bool InstallRuntimeAutomatically() const override { return m_install; }
    void SetInstallRuntimeAutomatically(bool install) override { m_install = install; }
    // Fills the caller's variable and returns a reference to that same variable, not to the
    // member.
    wv2::SharedText& GetDownloadLink(wv2::SharedText& link) const override { return link = m_downloadLink; }
    void SetDownloadLink(wv2::SharedText link) override { m_downloadLink = std::move(link); }
    wv2::SharedText& GetCacheFolder(wv2::SharedText& folder) const override { return folder = m_cacheFolder; }
    void SetCacheFolder(wv2::SharedText folder) override { m_cacheFolder = std::move(folder); }
    void GetExtraText(wv2::SharedText& text) const override { text = m_extraText; }
    void SetExtraText(wv2::SharedText text) override { m_extraText = std::move(text); }
    void GetUserDataFolder(wv2::SharedText& folder) const override { folder = m_userDataFolder; }
    void SetUserDataFolder(wv2::SharedText folder) override { m_userDataFolder = std::move(folder); }
    void GetLanguage(wv2::SharedText& language) const override { language = m_language; }
    void SetLanguage(wv2::SharedText language) override { m_language = std::move(language); }
    void GetBrowserArguments(wv2::SharedText& arguments) const override { arguments = m_browserArguments; }
    void SetBrowserArguments(wv2::SharedText arguments) override {
        m_browserArguments = std::move(arguments);
    }

    // What it holds, for the records.
    sim::ContextSettings Values() const;

private:
    bool m_skip = false;
    bool m_install = false;
    // Stays null until its setter is called.
    wv2::SharedText m_initialUrl;
    wv2::SharedText m_downloadLink;
    wv2::SharedText m_cacheFolder;
    wv2::SharedText m_extraText;
    wv2::SharedText m_userDataFolder;
    wv2::SharedText m_language;
    wv2::SharedText m_browserArguments;
};

}  // namespace webviewbackend
