/*
 * Notes each write and then forwards it, so later reads see it; filling `values` directly leaves
 * `writes` unchanged.
 */
#include "support/recordingconfigservice.h"

std::shared_ptr<QarnUnified::ConfigValue> RecordingConfigService::getConfigValue(const std::wstring& key) {
    return values.getConfigValue(key);
}

void RecordingConfigService::setConfigValue(const std::wstring& key, const std::wstring& value) {
    writes.push_back(key + L"=" + value);
    values.setConfigValue(key, value);
}
