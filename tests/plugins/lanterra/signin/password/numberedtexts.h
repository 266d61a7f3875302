#pragma once
// A resource loader whose text of id N is "text N", so that a test sees which text was
// asked for; it has no pictures.

#include <memory>
#include <string>
#include <vector>

#include "text/iresourceloader.h"
#include "text/resourceobject.h"

class NumberedTexts final : public Resource::IResourceLoader {
public:
    std::shared_ptr<Resource::IResourceObject> getImageResource(int) override { return nullptr; }
    std::shared_ptr<Resource::IResourceObject> getResource(UINT id,
                                                           const std::vector<std::wstring>&) override {
        return std::make_shared<Resource::ResourceObject>(nullptr, 0, L"text " + std::to_wstring(id));
    }
};
