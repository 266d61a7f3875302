/*
 * Builds trace records by joining texts as they are, without escaping; the path comes first and is
 * then placed in a command or message record.
 */
#include "common/automationtrace.h"

std::wstring UiActionPath(const std::vector<TracedWindow>& windows) {
    std::wstring path = L"-[";
    for (const TracedWindow& window : windows) {
        // Windows {12, "OK"} and {3, "Main"} give "-[12:OK;3:Main;]"; an empty list gives "-[]".
        path += std::to_wstring(window.objectId) + L":" + window.text + L";";
    }
    return path + L"]";
}

std::wstring CommandActionRecord(const std::wstring& path, UINT controlId, const std::wstring& description) {
    return L"[COMMAND]" + path + L"-[" + std::to_wstring(controlId) + L"]-[" + description + L"]";
}

std::wstring MessageActionRecord(const std::wstring& path, UINT message, WPARAM parameter,
                                 const std::wstring& description) {
    return L"[MESSAGE]" + path + L"-[" + std::to_wstring(message) + L"]-[" + std::to_wstring(parameter) +
           L"]-[" + description + L"]";
}
