#pragma once
// One resolved resource: a text and, for image resources, where the image is.

#include <string>
#include <utility>

#include "win32/types.h"

namespace Resource {

class IResourceObject {
public:
    virtual std::wstring getText() const = 0;
    // The module that holds the image and the image's resource id; both 0 without one.
    virtual std::pair<HINSTANCE, UINT> getImage() const = 0;
    virtual ~IResourceObject() = default;
};

}  // namespace Resource
