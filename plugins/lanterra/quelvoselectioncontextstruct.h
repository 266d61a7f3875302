#pragma once
// The argument of every command run by name: texts by name, pointer-sized numbers by
// name, and places for selected items. Host, plug-in and other plug-ins build and read
// it, so its field order is binding. It is handed around under shared ownership and
// owns everything inside it.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "com/bstrholder.h"
#include "lanterra/bstrless.h"
#include "lanterra/quelvoselectionitem.h"
#include "win32/types.h"

struct QuelvoSelectionContextStruct {
    explicit QuelvoSelectionContextStruct(bool flag = false);
    ~QuelvoSelectionContextStruct();
    QuelvoSelectionContextStruct(const QuelvoSelectionContextStruct&) = delete;
    QuelvoSelectionContextStruct& operator=(const QuelvoSelectionContextStruct&) = delete;

    // Sets a text argument; setting a name twice keeps one entry with the last value.
    // A null name or value is kept as the null string.
    void SetProperty(const wchar_t* name, const wchar_t* value);
    // Sets a number argument, replacing an earlier value of the name.
    void SetValue(const wchar_t* name, LONG_PTR value);

    // The text argument of the name, or null when the caller did not give it.
    const com::Bstr* FindProperty(const wchar_t* name) const;
    // The number argument of the name, or nothing when the caller did not give it.
    std::optional<LONG_PTR> FindValue(const wchar_t* name) const;

    std::map<com::Bstr, com::Bstr, BstrLess> textArguments;
    std::map<std::wstring, LONG_PTR> numberArguments;
    std::vector<std::unique_ptr<QuelvoSelectionItem>> items;
    std::unique_ptr<QuelvoSelectionItem> primaryItem;
    std::shared_ptr<void> firstShared;
    bool flag = false;
    std::int32_t reserved = 0;
    std::shared_ptr<void> secondShared;
};

// The list of narrow texts stored under the number argument "urls" (its address, owned
// by the caller), or null when the record has none.
const std::vector<std::string>* FindCommandArgument(const QuelvoSelectionContextStruct& context);
