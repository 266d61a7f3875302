#include "oq/vexalocalizationhelper.h"

#include <optional>
#include <string_view>

#include "currentlanguage.h"
#include "placeholders.h"
#include "plekcoreutils/stringutils.h"
#include "stringset.h"
#include "win32/resource.h"

namespace {

constexpr std::string_view kFallbackLanguage = "en";
constexpr const wchar_t* kStringSetType = L"XML";

// The text of `id` in the module's string set of `language`, when the set holds it.
std::optional<std::string> FindInLanguage(HINSTANCE module, std::string_view language, UINT id) {
    const std::wstring name = L"STRINGS_" + PlekCoreUtils::toWideString(language) + L".XML";
    const HRSRC resource = FindResourceW(module, name.c_str(), kStringSetType);
    if (resource == nullptr) {
        return std::nullopt;
    }
    const void* data = LockResource(LoadResource(module, resource));
    if (data == nullptr) {
        return std::nullopt;
    }
    return OQ::FindInStringSet(
        std::string_view(static_cast<const char*>(data), SizeofResource(module, resource)), id);
}

}  // namespace

std::string VEXALocalizationHelper::GetLocalizedString(HINSTANCE module, UINT id) {
    const std::string language = OQ::CurrentLanguage();
    if (auto text = FindInLanguage(module, language, id)) {
        return std::move(*text);
    }
    if (PlekCoreUtils::caseInsensitiveStringEquals(language, kFallbackLanguage)) {
        return {};
    }
    return FindInLanguage(module, kFallbackLanguage, id).value_or(std::string());
}

std::wstring VEXALocalizationHelper::GetUnformattedLocalizedCString(HINSTANCE module, UINT id) {
    return PlekCoreUtils::toWideString(GetLocalizedString(module, id));
}

std::wstring VEXALocalizationHelper::GetLocalizedCString(HINSTANCE module, UINT id,
                                                         const std::vector<std::wstring>& arguments) {
    const std::wstring text = OQ::DecodeAmpersandEscapes(GetUnformattedLocalizedCString(module, id));
    return OQ::FillPlaceholders(text, arguments).value_or(text);
}
