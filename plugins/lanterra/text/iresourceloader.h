#pragma once
// A source of texts and images for screens that must not depend on where they come
// from. A loader answers with a new resource object, or an empty reference.

#include <memory>
#include <string>
#include <vector>

#include "text/iresourceobject.h"

namespace Resource {

class IResourceLoader {
public:
    virtual std::shared_ptr<IResourceObject> getImageResource(int kind) = 0;
    // The text of string `id` with its "%s" placeholders filled from `arguments`.
    virtual std::shared_ptr<IResourceObject> getResource(UINT id,
                                                         const std::vector<std::wstring>& arguments) = 0;
    virtual ~IResourceLoader() = default;
};

}  // namespace Resource
