/*
 * Asks the loader for a string and unwraps its text, so that callers need not handle null
 * pointers.
 */
#include "text/resourcestrings.h"

std::wstring GetResourceString(UINT id, const std::vector<std::wstring>& arguments,
                               std::shared_ptr<Resource::IResourceLoader> loader) {
    if (!loader) {
        return {};
    }
    const std::shared_ptr<Resource::IResourceObject> resource = loader->getResource(id, arguments);
    return resource ? resource->getText() : std::wstring();
}
