#pragma once
// The argument of every command run by name: texts by name, pointer-sized numbers by
// name, and places for selected items. Host, plug-in and other plug-ins build and read
// it, so its field order is binding. It is handed around under shared ownership and
// owns everything inside it.
//
// The layout, construction and destruction are shared here. The helpers that set and
// read arguments are defined by each module that uses them, not by the host library.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "com/bstrholder.h"
#include "host/bstrless.h"
#include "host/quelvoselectionitem.h"
#include "win32/types.h"

struct QuelvoSelectionContextStruct {
    explicit QuelvoSelectionContextStruct(bool flagValue = false)
        : primaryItem(std::make_unique<QuelvoSelectionItem>()), flag(flagValue) {}
    // The record's own order: the items, the primary item, the second and then the
    // first shared reference; the maps go last with the members.
    ~QuelvoSelectionContextStruct() {
        items.clear();
        primaryItem.reset();
        secondShared.reset();
        firstShared.reset();
    }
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
