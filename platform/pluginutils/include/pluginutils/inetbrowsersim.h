#pragma once
// Simulation control of the embedded browsers (pluginutils/inetbrowser.h): what each live
// browser holds. Used by tests and the simulated client, never by the plug-in.

#include <string>
#include <vector>

#include "oq/vexaapi.h"
#include "win32/types.h"

namespace pluginutils::sim {

struct BrowserState {
    int type = 0;
    bool prepared = false;
    HVEXAWND place = nullptr;
    HWND owner = nullptr;
    std::wstring page;
    // Its end of loading was reported to the observer; FitToPlace and ShowLoadedPage ran.
    bool loadReported = false;
    bool fitted = false;
    bool pageShown = false;
};

// The browsers that exist now, in the order they were made.
std::vector<BrowserState> browsers();

}  // namespace pluginutils::sim
