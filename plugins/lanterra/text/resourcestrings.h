#pragma once
// Texts through a resource loader.

#include <memory>
#include <string>
#include <vector>

#include "text/iresourceloader.h"

// The text of string `id` with `arguments` filled in, through `loader`; the empty text
// without a loader or when the loader has no resource.
std::wstring GetResourceString(UINT id, const std::vector<std::wstring>& arguments,
                               std::shared_ptr<Resource::IResourceLoader> loader);
