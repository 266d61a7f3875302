#pragma once
// The plug-in's resource loader: texts of this library's localised string sets, in the
// current language, with their "%s" placeholders filled. It has no images.

#include "host/pluginruntime.h"
#include "text/iresourceloader.h"

class LifecycleResourceLoader final : public Resource::IResourceLoader {
public:
    // `module` is the library's module handle, under which its string sets are found.
    // The start-up hands over the host runtime as well; the loader needs nothing of it.
    LifecycleResourceLoader(HINSTANCE module, IPluginRuntime* runtime);

    // For every kind: no image and the empty text.
    std::shared_ptr<Resource::IResourceObject> getImageResource(int kind) override;
    // String "Reset Quelvo" (211) is formatted with the product name and ignores the
    // arguments. Any other text gets the arguments; when it has more placeholders than
    // arguments it is given with its placeholders unfilled.
    std::shared_ptr<Resource::IResourceObject> getResource(
        UINT id, const std::vector<std::wstring>& arguments) override;

private:
    const HINSTANCE m_module;
};
