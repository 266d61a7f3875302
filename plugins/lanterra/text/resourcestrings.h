#pragma once
// Texts through a resource loader, and printf-style formatting into a wide text.

#include <memory>
#include <string>
#include <vector>

#include "text/iresourceloader.h"

// The text of string `id` with `arguments` filled in, through `loader`; the empty text
// without a loader or when the loader has no resource.
std::wstring GetResourceString(UINT id, const std::vector<std::wstring>& arguments,
                               std::shared_ptr<Resource::IResourceLoader> loader);

// Formats with the C library's wide printf into `output`, whose buffer starts at 512
// characters and doubles, up to 32767, while the text does not fit; a longer text is cut
// to 32767 characters. A wide text argument is "%ls", a narrow one "%s". Never hand a
// localised text to it as the format.
void FormatWideString(std::wstring& output, const wchar_t* format, ...);
