#pragma once
// One selected item of a selection-context record. The host and the other plug-ins
// define what its fields mean; the plug-in creates empty items, destroys them and
// looks names up in the shared-reference map of the items that the host hands it.

#include <cstdint>
#include <map>
#include <memory>

#include "com/bstrholder.h"
#include "lanterra/bstrless.h"

struct QuelvoSelectionItem {
    QuelvoSelectionItem();
    ~QuelvoSelectionItem();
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
