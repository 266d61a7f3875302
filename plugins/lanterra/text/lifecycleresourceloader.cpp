/*
 * Looks up a localised string by its id, fills its placeholders and wraps the result in a new
 * resource object without an image. One string takes the product name through the localisation
 * helper, while the others are fetched raw and filled by FormatPercentS.
 */
#include "text/lifecycleresourceloader.h"

#include "oq/vexalocalizationhelper.h"
#include "text/formatpercents.h"
#include "text/resourceobject.h"

namespace {

constexpr UINT kResetQuelvoStringId = 211;
constexpr const wchar_t* kProductName = L"Quelvo";

}  // namespace

LifecycleResourceLoader::LifecycleResourceLoader(HINSTANCE module, IPluginRuntime* /*runtime*/)
    : m_module(module) {}

std::shared_ptr<Resource::IResourceObject> LifecycleResourceLoader::getImageResource(int /*kind*/) {
    return std::make_shared<Resource::ResourceObject>(nullptr, 0, std::wstring());
}

std::shared_ptr<Resource::IResourceObject> LifecycleResourceLoader::getResource(
    UINT id, const std::vector<std::wstring>& arguments) {
    if (id == kResetQuelvoStringId) {
        return std::make_shared<Resource::ResourceObject>(
            nullptr, 0, VEXALocalizationHelper::GetLocalizedCString(m_module, id, {kProductName}));
    }
    const std::wstring text = VEXALocalizationHelper::GetUnformattedLocalizedCString(m_module, id);
    std::wstring filled;
    // A failed substitution leaves `filled` empty, so the raw text is returned instead: "%s of %s"
    // with one argument comes back unchanged.
    const bool substituted = SUCCEEDED(FormatPercentS(filled, text, arguments));
    return std::make_shared<Resource::ResourceObject>(nullptr, 0, substituted ? filled : text);
}
