#pragma once
// "HubWindowShowDialpad": switches button 23001 into the dial-pad mode and out of it; with the text property
// "needResetDialpad" the dial pad only counts as closed again.

#include <memory>

#include "hubscreen/hubscreenviewcommand.h"

class CHubScreenView::HubWindowShowDialpadCommand final : public CHubScreenView::ViewCommand {
public:
    explicit HubWindowShowDialpadCommand(CHubScreenView& view);

    void execute(std::shared_ptr<QuelvoSelectionContextStruct> context) override;
};
