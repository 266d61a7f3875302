/*
 * Configures the shared text processor and the presence service for the client. ApplyLoginSettings
 * runs three steps in turn: the replacement templates, the emoticon file list and the presence
 * capabilities. Each step checks the services it needs and, when one is missing, logs that and
 * returns, so the steps after it still run. The phone-number format is set by a call of its own
 * and is not part of the login steps.
 */
#include "lifecycle/listeners/impservicessetter.h"

#include <array>
#include <utility>
#include <vector>

#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "lifecycle/listeners/emoticondefinitionfiles.h"
#include "plekcoreutils/stringutils.h"
#include "quelvoutils/fileutils.h"
#include "quelvoutils/fipsutils.h"
#include "quelvoutils/stringutils.h"
#include "textprocessor/pelliskfactory.h"

namespace {

constexpr int kPeerToPeerDesktopShareCapability = 27;

// The capabilities every client declares, in order, before the desktop share.
constexpr std::array<std::pair<int, bool>, 10> kFixedCapabilities{{
    {10, true},
    {11, true},
    {0, true},
    {6, true},
    {3, false},
    {4, false},
    {16, false},
    {15, false},
    {17, false},
    {5, false},
}};

}  // namespace

// The text processor is fetched once, here, and may be null; the methods that use it test for
// that. The templates are also built once and reused at each login.
ImpServicesSetter::ImpServicesSetter(std::shared_ptr<QarnUnified::PresenceService> presence,
                                     std::shared_ptr<QarnUnified::ConfigService> config,
                                     IPluginRuntime* runtime, bool teamMessagingMode)
    : m_presence(std::move(presence)),
      m_config(std::move(config)),
      m_runtime(runtime),
      m_textProcessor(QarnUnified::PelliskFactory::getInstance()->getTextProcessor()),
      m_teamMessagingMode(teamMessagingMode),
      m_templates(MakeMessagingTemplates()) {}

// The team-messaging mode has to be set before this call, because the first step reads it to
// choose the mention template.
void ImpServicesSetter::ApplyLoginSettings() {
    setHyperlinkReplacementPattern();
    setEmoticonReplacementPattern();
    setPresenceCapabilities();
}

// The format is passed on unchanged, the empty text included. Without a text processor it is lost,
// as no copy is kept for later.
void ImpServicesSetter::SetPhoneNumberReplacementFormat(const std::string& format) {
    if (!m_textProcessor) {
        HostLog({m_runtime, LogLevel::Trace, "ImpServicesSetter::SetPhoneNumberReplacementFormat"},
                L"Unable to set hyperlink replacement format, NULL TextProcessor");
        return;
    }
    m_textProcessor->setPhoneNumberReplacementFormat(format);
}

void ImpServicesSetter::setHyperlinkReplacementPattern() {
    if (!m_textProcessor) {
        HostLog({m_runtime, LogLevel::Trace, "ImpServicesSetter::setHyperlinkReplacementPattern"},
                L"Unable to set hyperlink replacement format, NULL TextProcessor");
        return;
    }
    m_textProcessor->setHyperlinkReplacementFormat(m_templates.hyperlink);
    m_textProcessor->setEmailReplacementFormat(m_templates.email);
    m_textProcessor->setCallLinkReplacementFormat(m_templates.callLink);
    m_textProcessor->setInstantMessageLinkReplacementFormat(m_templates.instantMessageLink);
    m_textProcessor->setNetworkShareLinkReplacementFormat(m_templates.networkShareLink);
    m_textProcessor->setSearchMatchHighlightFormat(m_templates.searchMatchHighlight);
    m_textProcessor->setEmoticonReplacementEnabled(true);
    m_textProcessor->setStaticEmoticonReplacementFormat(m_templates.staticEmoticon);
    m_textProcessor->setAnimatedEmoticonReplacementFormat(m_templates.animatedEmoticon);
    // The mode is read only here, so a change made by SetTeamMessagingMode has no effect on
    // mentions until the login settings are applied again.
    m_textProcessor->setMentionReplacementFormat(m_teamMessagingMode ? m_templates.mention
                                                                     : m_templates.mentionAsContactCard);
}

// The list is handed over even when none of the files exists.
void ImpServicesSetter::setEmoticonReplacementPattern() {
    if (!m_textProcessor) {
        HostLog({m_runtime, LogLevel::Trace, "ImpServicesSetter::setEmoticonReplacementPattern"},
                L"Unable to set emoticon replacement format, NULL TextProcessor");
        return;
    }
    const std::string customFolder = quelvoutils::FileUtils::getCustomEmoticonsDirectory();
    // The folder is created before its sub-folders are listed below, so that the listing has a
    // folder to read on a first start.
    quelvoutils::FileUtils::createDirectory(customFolder);
    std::vector<std::string> folders{
        quelvoutils::toString(quelvoutils::FileUtils::getAbsolutePath(L"Emoticons\\")),
        quelvoutils::toString(quelvoutils::FileUtils::getAbsolutePath(L"CustomEmoticons\\")),
        customFolder,
    };
    // The sub-folders come after the three fixed folders. The non-const reference lets each path
    // be moved into the list instead of copied.
    for (std::string& subfolder : quelvoutils::FileUtils::getSubDirectories(customFolder, false)) {
        folders.push_back(std::move(subfolder));
    }
    // Each folder gives one file path: three fixed folders and two sub-folders make a list of
    // five.
    m_textProcessor->setEmoticonDefinitionFiles(
        std::make_shared<std::vector<std::string>>(EmoticonDefinitionFiles(folders)));
}

// Both services are required up front, since the last capability depends on a setting. Without the
// config service the fixed capabilities are not declared either.
void ImpServicesSetter::setPresenceCapabilities() {
    if (!m_presence || !m_config) {
        HostLog({m_runtime, LogLevel::Trace, "ImpServicesSetter::setPresenceCapabilities"},
                L"Unable to set presence capabilities");
        return;
    }
    // Unsupported capabilities are declared too, with false, rather than left out.
    for (const auto& [capability, supported] : kFixedCapabilities) {
        m_presence->setPresenceCapability(capability, supported);
    }
    // The desktop share stands outside the table because its value is worked out at each call.
    m_presence->setPresenceCapability(kPeerToPeerDesktopShareCapability, IsPeerToPeerDesktopShareEnabled());
}

// Relies on the caller having checked m_config, which is used here without a test.
bool ImpServicesSetter::IsPeerToPeerDesktopShareEnabled() const {
    const std::shared_ptr<QarnUnified::ConfigValue> value =
        m_config->getConfigValue(ConfigKeys::EnableP2PDesktopShare);
    // A missing setting counts as off. FIPS mode overrides a setting that is on, and is looked up
    // only in that case.
    return value && PlekCoreUtils::toBool(value->getValue()) && !quelvoutils::FipsUtils::IsFipsMode();
}
