/*
 * Converts configuration texts into what the host runtime takes, a BSTR or an unsigned number.
 * Both functions read the value without a null test, so callers must pass one.
 */
#include "module/analyticssettings.h"

#include "com/bstrholder.h"
#include "quelvoutils/stringutils.h"

void ApplyAnalyticsServerUrl(IPluginRuntime* runtime,
                             const std::shared_ptr<QarnUnified::ConfigValue>& value) {
    // The temporary BSTR lives until this call returns.
    runtime->SetAnalyticsServer(com::Bstr(std::wstring_view(value->getValue())).Get());
}

void ApplyAnalyticsEventListSize(IPluginRuntime* runtime,
                                 const std::shared_ptr<QarnUnified::ConfigValue>& value) {
    runtime->SetAnalyticsEventListSize(quelvoutils::toUnsignedLong(value->getValue()));
}
