/*
 * Stores and finds named texts and numbers in two separate maps, so one name can have an entry in
 * both.
 */
#include "common/quelvoselectioncontextstruct.h"

void QuelvoSelectionContextStruct::SetProperty(const wchar_t* name, const wchar_t* value) {
    com::Bstr key(name);
    auto entry = textArguments.lower_bound(key);
    // The lower bound is the first key not less than the new one, so the name is missing exactly
    // when it sorts before that entry. The same position then serves as the insertion hint.
    if (entry == textArguments.end() || BstrLess{}(key, entry->first)) {
        entry = textArguments.emplace_hint(entry, std::move(key), com::Bstr());
    }
    entry->second = com::Bstr(value);
}

void QuelvoSelectionContextStruct::SetValue(const wchar_t* name, LONG_PTR value) {
    // A null name shares the entry of the empty name.
    numberArguments[std::wstring(name != nullptr ? name : L"")] = value;
}

const com::Bstr* QuelvoSelectionContextStruct::FindProperty(const wchar_t* name) const {
    const auto entry = textArguments.find(com::Bstr(name));
    // The pointer leads into the record, so a later SetProperty of that name changes the text it
    // shows.
    return entry == textArguments.end() ? nullptr : &entry->second;
}

std::optional<LONG_PTR> QuelvoSelectionContextStruct::FindValue(const wchar_t* name) const {
    const auto entry = numberArguments.find(std::wstring(name != nullptr ? name : L""));
    if (entry == numberArguments.end()) {
        return std::nullopt;
    }
    return entry->second;
}

const std::vector<std::string>* FindCommandArgument(const QuelvoSelectionContextStruct& context) {
    const auto urls = context.FindValue(L"urls");
    if (!urls) {
        return nullptr;
    }
    // The cast checks nothing: the number must be the address of a live vector of exactly this
    // type.
    return reinterpret_cast<const std::vector<std::string>*>(*urls);
}
