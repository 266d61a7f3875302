#pragma once
// The instant-messaging and presence set-up: hands the text processor its replacement
// templates and the emoticon definition files at each login, the phone-number template
// whenever the plug-in object reads the number-to-URI setting, and declares the client's
// presence capabilities to the presence service. It keeps no state that changes after
// construction but the team-messaging mode, which picks the mention template.

#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "lifecycle/listeners/iimpservicessetter.h"
#include "lifecycle/listeners/messagingtemplates.h"
#include "qarn/configservice.h"
#include "qarn/presenceservice.h"
#include "textprocessor/textprocessor.h"

class ImpServicesSetter final : public IImpServicesSetter {
public:
    ImpServicesSetter(std::shared_ptr<QarnUnified::PresenceService> presence,
                      std::shared_ptr<QarnUnified::ConfigService> config, IPluginRuntime* runtime,
                      bool teamMessagingMode);

    void SetTeamMessagingMode(bool on) override { m_teamMessagingMode = on; }
    void ApplyLoginSettings() override;
    void SetPhoneNumberReplacementFormat(const std::string& format) override;

private:
    void setHyperlinkReplacementPattern();
    void setEmoticonReplacementPattern();
    void setPresenceCapabilities();
    bool IsPeerToPeerDesktopShareEnabled() const;

    std::shared_ptr<QarnUnified::PresenceService> m_presence;
    std::shared_ptr<QarnUnified::ConfigService> m_config;
    IPluginRuntime* m_runtime;
    std::shared_ptr<QarnUnified::TextProcessor> m_textProcessor;
    bool m_teamMessagingMode;
    MessagingTemplates m_templates;
};
