#pragma once
// One selected item of a selection-context record. The host and the other plug-ins
// define what its fields mean; the plug-in creates empty items, destroys them and
// looks names up in the shared-reference map of the items that the host hands it.
// Host and plug-ins share the layout, so the field order is binding.

#include <cstdint>
#include <map>
#include <memory>

#include "com/bstrholder.h"
#include "host/bstrless.h"

struct QuelvoSelectionItem {
    QuelvoSelectionItem() = default;
    // The item's own order: its eight strings, the text map, the shared-reference map,
    // then the two shared references.
    ~QuelvoSelectionItem() {
        for (com::Bstr& text : texts) {
            text = nullptr;
        }
        for (com::Bstr& text : furtherTexts) {
            text = nullptr;
        }
        textMap.clear();
        sharedMap.clear();
        firstShared.reset();
        secondShared.reset();
    }
    QuelvoSelectionItem(const QuelvoSelectionItem&) = delete;
    QuelvoSelectionItem& operator=(const QuelvoSelectionItem&) = delete;

    com::Bstr texts[5];
    std::int32_t number = -1;
    com::Bstr furtherTexts[3];
    std::map<com::Bstr, com::Bstr, BstrLess> textMap;
    // Shared references by name; a reader knows the type stored under a name (for
    // example the secure text under "URISchemeContent").
    std::map<com::Bstr, std::shared_ptr<void>, BstrLess> sharedMap;
    std::shared_ptr<void> firstShared;
    std::shared_ptr<void> secondShared;
};
