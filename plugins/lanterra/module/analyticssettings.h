#pragma once
// The analytics settings that the host runtime follows: the server address
// ("AnalyticsServerUrl", runtime operation 50) and the size of its event list
// ("AnalyticsEventListSize", a number, operation 51). The plug-in hands them over while
// the user is not signed in yet, at every change, and once more at each login success.

#include <memory>

#include "host/pluginruntime.h"
#include "qarn/configvalue.h"

void ApplyAnalyticsServerUrl(IPluginRuntime* runtime, const std::shared_ptr<QarnUnified::ConfigValue>& value);
// A text that is not a number gives what the client utility library reads from it.
void ApplyAnalyticsEventListSize(IPluginRuntime* runtime,
                                 const std::shared_ptr<QarnUnified::ConfigValue>& value);
