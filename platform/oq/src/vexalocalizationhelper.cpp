#include "oq/vexalocalizationhelper.h"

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

// The text of `id` in the module's set of the language, or null when it holds none.
const OQ::StringSetText* FindIn(HINSTANCE module, const std::string& language, UINT id) {
    const OQ::StringSet* set = SetFor(module, language);
    return set == nullptr ? nullptr : set->find(id);
}

// The text of `id` in the current language, else in English; null when neither set holds
// it. It stays valid until this thread looks a text up again.
const OQ::StringSetText* LocalizedText(HINSTANCE module, UINT id) {
    const std::string& language = OQ::CurrentLanguage();
    if (const OQ::StringSetText* text = FindIn(module, language, id)) {
        return text;
    }
    if (PlekCoreUtils::caseInsensitiveStringEquals(language, kFallbackLanguage)) {
        return nullptr;
    }
    static const std::string& fallback = OQ::InternLanguage(kFallbackLanguage);
    return FindIn(module, fallback, id);
}

}  // namespace

std::string VEXALocalizationHelper::GetLocalizedString(HINSTANCE module, UINT id) {
    const OQ::StringSetText* text = LocalizedText(module, id);
    return text == nullptr ? std::string() : text->narrow;
}

std::wstring VEXALocalizationHelper::GetUnformattedLocalizedCString(HINSTANCE module, UINT id) {
    const OQ::StringSetText* text = LocalizedText(module, id);
    return text == nullptr ? std::wstring() : text->wide;
}

std::wstring VEXALocalizationHelper::GetLocalizedCString(HINSTANCE module, UINT id,
                                                         const std::vector<std::wstring>& arguments) {
    const OQ::StringSetText* stored = LocalizedText(module, id);
    if (stored == nullptr) {
        return {};
    }
    if (!stored->holdsPercent) {
        return stored->wide;  // no escape to decode, no placeholder to fill
    }
    const std::wstring text = OQ::DecodeAmpersandEscapes(stored->wide);
    return OQ::FillPlaceholders(text, arguments).value_or(text);
}
