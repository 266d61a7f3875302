#pragma once
// The texts of the login analytics event ("HUB", "LOGIN") that the plug-in sends when the
// user has signed in.

#include <string>
#include <vector>

#include "host/pluginruntime.h"

struct LoginAnalyticsValues {
    ProductVersionRecord version;
    std::wstring workingSet;
    std::wstring privateBytes;
    std::wstring presenceServerType;
    bool signInReportFlag = false;
};

// Six texts, in order: the version as A.B.C of the first three numbers, the fourth
// number, the two memory-usage texts, the presence server type, and "true" or "false".
std::vector<std::wstring> LoginAnalyticsTexts(const LoginAnalyticsValues& values);
