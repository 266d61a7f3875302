#pragma once
// The coach-mark manager of the first-run tour: it knows the coach marks described to
// it, runs a tour through those set up, one coach mark at a time, and asks each coach
// mark's target for its rectangle whenever it places it. The user moves on with the
// coach mark's buttons ("Next", "Got it" on the last one, "Skip"), which the simulated
// desktop plays with the controls of pluginutils/ftemanagersim.h. The coach-mark windows
// are the manager's own; on the simulated desktop they are records, not windows. One
// manager per process, on the UI thread.

#include <memory>
#include <string>
#include <vector>

#include "pluginutils/ftemetadata.h"

namespace pluginutils {

class FTEManager {
public:
    static FTEManager* Instance();

    FTEManager(const FTEManager&) = delete;
    FTEManager& operator=(const FTEManager&) = delete;

    // Makes these the coach marks the manager knows, with the texts of the three buttons
    // (moving on, finishing on the last coach mark, skipping the rest) and whether the
    // user's language is written right to left. Replaces what was known; a tour that
    // runs ends.
    void Init(std::vector<std::shared_ptr<FTEMetaData>> marks, std::wstring nextText, std::wstring gotItText,
              std::wstring skipText, bool rightToLeft);
    // The coach mark of that name among those known; an empty reference when there is
    // none.
    std::shared_ptr<FTEMetaData> GetFteMeta(const std::wstring& name) const;
    // The tour: these coach marks in this order (empty ones are passed over). A tour that
    // runs ends; the next ShowNextFteWindow shows the first.
    void SetUp(std::vector<std::shared_ptr<FTEMetaData>> tour);
    // Shows the next coach mark of the tour, placed at its target's rectangle of this
    // moment, and hides the one shown before; after the last one the tour ends.
    void ShowNextFteWindow();
    // Hides the coach mark shown now and ends the tour.
    void CloseFteWindow();

private:
    FTEManager() = default;
};

}  // namespace pluginutils
