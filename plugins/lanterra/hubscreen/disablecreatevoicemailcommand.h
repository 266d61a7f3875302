#pragma once
// "DisableCreateVoicemail": forbids creating a voicemail; the voicemail button is disabled.

#include <memory>

#include "hubscreen/hubscreenviewcommand.h"

class CHubScreenView::DisableCreateVoicemailCommand final : public CHubScreenView::ViewCommand {
public:
    explicit DisableCreateVoicemailCommand(CHubScreenView& view);

    void execute(std::shared_ptr<QuelvoSelectionContextStruct> context) override;
};
