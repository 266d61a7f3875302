/*
 * Reads a string-table text, fills its placeholders and wraps the result in a resource object that
 * carries text only: its module is null and its picture id 0.
 */
#include "certificatewindow/mvc/localizedresource.h"

#include "oq/vexalocalizationhelper.h"
#include "text/formatpercents.h"
#include "text/resourceobject.h"

namespace CertificateWindow {

std::shared_ptr<Resource::IResourceObject> makeLocalizedResource(HINSTANCE module, UINT id,
                                                                 const std::vector<std::wstring>& arguments) {
    std::wstring text;
    if (FAILED(FormatPercentS(text, VEXALocalizationHelper::GetUnformattedLocalizedCString(module, id),
                              arguments))) {
        // The HRESULT is dropped here, so callers learn of a failed fill only from the null
        // pointer.
        return nullptr;
    }
    return std::make_shared<Resource::ResourceObject>(nullptr, 0, std::move(text));
}

}  // namespace CertificateWindow
