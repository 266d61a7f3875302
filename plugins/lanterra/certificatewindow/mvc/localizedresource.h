#pragma once
// The texts of the certificate prompts' resource loaders: a text of the library's string
// table in the current language, its "%s" placeholders filled in order.

#include <memory>
#include <string>
#include <vector>

#include "text/iresourceobject.h"

namespace CertificateWindow {

// Empty when the text has more placeholders than there are arguments; a text the module
// lacks is the empty text.
std::shared_ptr<Resource::IResourceObject> makeLocalizedResource(HINSTANCE module, UINT id,
                                                                 const std::vector<std::wstring>& arguments);

}  // namespace CertificateWindow
