#pragma once
// wv2::Settings: the back end's record of a web view's configuration, which the library
// fills before it asks for the installer and the context. Texts cross as new shared
// copies. Positions 1, 2, 5 and 6 are the back end's own; the library calls 3, 4 and 7
// to 22.

#include <memory>
#include <string>

namespace wv2 {

using SharedText = std::shared_ptr<std::wstring>;

class Settings {
public:
    virtual ~Settings() = default;                                      // 0
    virtual void Reserved1() {}                                         // 1
    virtual void Reserved2() {}                                         // 2
    virtual bool SkipRuntimeCheck() const = 0;                          // 3
    virtual void SetSkipRuntimeCheck(bool skip) = 0;                    // 4
    virtual void Reserved5() {}                                         // 5
    virtual void Reserved6() {}                                         // 6
    virtual void GetInitialUrl(SharedText& url) const = 0;              // 7
    virtual void SetInitialUrl(SharedText url) = 0;                     // 8
    virtual bool InstallRuntimeAutomatically() const = 0;               // 9
    virtual void SetInstallRuntimeAutomatically(bool install) = 0;      // 10
    virtual SharedText& GetDownloadLink(SharedText& link) const = 0;    // 11
    virtual void SetDownloadLink(SharedText link) = 0;                  // 12
    virtual SharedText& GetCacheFolder(SharedText& folder) const = 0;   // 13
    virtual void SetCacheFolder(SharedText folder) = 0;                 // 14
    virtual void GetExtraText(SharedText& text) const = 0;              // 15
    virtual void SetExtraText(SharedText text) = 0;                     // 16
    virtual void GetUserDataFolder(SharedText& folder) const = 0;       // 17
    virtual void SetUserDataFolder(SharedText folder) = 0;              // 18
    virtual void GetLanguage(SharedText& language) const = 0;           // 19
    virtual void SetLanguage(SharedText language) = 0;                  // 20
    virtual void GetBrowserArguments(SharedText& arguments) const = 0;  // 21
    virtual void SetBrowserArguments(SharedText arguments) = 0;         // 22
};

}  // namespace wv2
