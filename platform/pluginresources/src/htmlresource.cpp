/*
 * Finds, loads and locks a module's page, then copies its bytes into a string that no longer
 * depends on the resource memory.
 */
#include "pluginresources/htmlresource.h"

#include <string_view>

#include "win32/resource.h"

namespace pluginresources {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string LoadHTML(HINSTANCE module, const std::wstring& name) {
    const HRSRC resource = FindResourceW(module, name.c_str(), HtmlResourceType);
    if (resource == nullptr) {
        return {};
    }
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    if (bytes == nullptr) {
        return {};
    }
    // The length comes from SizeofResource because resource data need not end in a zero byte.
    std::string_view page(bytes, SizeofResource(module, resource));
    if (page.starts_with(kByteOrderMark)) {
        page.remove_prefix(kByteOrderMark.size());
    }
    return std::string(page);
}

}  // namespace pluginresources
