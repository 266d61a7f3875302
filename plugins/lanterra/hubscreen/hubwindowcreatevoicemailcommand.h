#pragma once
// "HubWindowCreateVoicemail": switches button 23001 into the voicemail mode and out of it.

#include <memory>

#include "hubscreen/hubscreenviewcommand.h"

class CHubScreenView::HubWindowCreateVoicemailCommand final : public CHubScreenView::ViewCommand {
public:
    explicit HubWindowCreateVoicemailCommand(CHubScreenView& view);

    void execute(std::shared_ptr<QuelvoSelectionContextStruct> context) override;
};
