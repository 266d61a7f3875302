#include "oq/vexalocalizationhelper.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "currentlanguage.h"
#include "placeholders.h"
#include "plekcoreutils/stringutils.h"
#include "stringsetcache.h"
#include "win32/resourceregistration.h"

namespace {

constexpr std::string_view kFallbackLanguage = "en";

// The string set that a thread used last, and what it was found under.
struct LastUsedSet {
    const std::string* language = nullptr;  // null before the thread's first look-up
    HINSTANCE module = nullptr;
    std::uint64_t generation = 0;
    std::shared_ptr<const OQ::StringSet> set;
};

// The module's set of the language (an interned tag, told apart by its address), or
// null when it has none. Texts are mostly read from one set after another, so each
// thread keeps the set it used last, and a look-up in it takes no lock. The set stays
// valid until this thread asks again.
const OQ::StringSet* SetFor(HINSTANCE module, const std::string& language) {
    thread_local LastUsedSet last;
    const std::uint64_t generation = win32::ResourceRegistrationGeneration();
    if (last.language != &language || last.module != module || last.generation != generation) {
        last = {&language, module, generation, OQ::StringSetCache::instance().find(module, language)};
    }
    return last.set.get();
}

// The `form` of the text of `id` in the module's set of the language, when it holds one.
template <class Form>
std::optional<Form> FindIn(HINSTANCE module, const std::string& language, UINT id,
                           Form OQ::StringSetText::*form) {
    const OQ::StringSet* set = SetFor(module, language);
    const OQ::StringSetText* text = set == nullptr ? nullptr : set->find(id);
    return text == nullptr ? std::nullopt : std::optional<Form>(text->*form);
}

// The `form` of the text of `id` in the current language, else in English; the empty
// text when neither set holds it.
template <class Form>
Form LocalizedText(HINSTANCE module, UINT id, Form OQ::StringSetText::*form) {
    const std::string& language = OQ::CurrentLanguage();
    if (auto text = FindIn(module, language, id, form)) {
        return std::move(*text);
    }
    if (PlekCoreUtils::caseInsensitiveStringEquals(language, kFallbackLanguage)) {
        return {};
    }
    static const std::string& fallback = OQ::InternLanguage(kFallbackLanguage);
    return FindIn(module, fallback, id, form).value_or(Form());
}

}  // namespace

std::string VEXALocalizationHelper::GetLocalizedString(HINSTANCE module, UINT id) {
    return LocalizedText(module, id, &OQ::StringSetText::narrow);
}

std::wstring VEXALocalizationHelper::GetUnformattedLocalizedCString(HINSTANCE module, UINT id) {
    return LocalizedText(module, id, &OQ::StringSetText::wide);
}

std::wstring VEXALocalizationHelper::GetLocalizedCString(HINSTANCE module, UINT id,
                                                         const std::vector<std::wstring>& arguments) {
    std::wstring stored = GetUnformattedLocalizedCString(module, id);
    if (std::find(stored.begin(), stored.end(), L'%') == stored.end()) {
        return stored;  // no escape to decode, no placeholder to fill
    }
    const std::wstring text = OQ::DecodeAmpersandEscapes(stored);
    return OQ::FillPlaceholders(text, arguments).value_or(text);
}
