#pragma once
// "EnableCreateVoicemail": allows creating a voicemail; the voicemail button is enabled.

#include <memory>

#include "hubscreen/hubscreenviewcommand.h"

class CHubScreenView::EnableCreateVoicemailCommand final : public CHubScreenView::ViewCommand {
public:
    explicit EnableCreateVoicemailCommand(CHubScreenView& view);

    void execute(std::shared_ptr<QuelvoSelectionContextStruct> context) override;
};
