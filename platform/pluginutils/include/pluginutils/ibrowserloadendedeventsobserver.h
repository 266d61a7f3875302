#pragma once
// Told by an embedded browser (pluginutils/inetbrowser.h) when the page it was given has
// loaded.

namespace pluginutils {

class IBrowserLoadEndedEventsObserver {
public:
    virtual void OnBrowserLoadEnded() = 0;

protected:
    ~IBrowserLoadEndedEventsObserver() = default;
};

}  // namespace pluginutils
