/*
 * Stores the banner and puts the recorded state into one line of text; CheckNetwork() notifies the
 * observers before it returns.
 */
#include "scriptedscreen.h"

#include "plekcoreutils/stringutils.h"
#include "signin/networkwait/inetworkscreencontrolleroberver.h"

void ScriptedScreen::ShowMessage(int kind, const std::wstring& text) {
    m_bannerKind = kind;
    m_banner = text;
}

void ScriptedScreen::CheckNetwork() { Notify(&INetworkScreenControllerOberver::OnNetworkAvailable); }

std::string ScriptedScreen::Describe() const {
    std::string text = m_name + (m_busy ? ", busy" : ", ready") + (m_enabled ? ", enabled" : ", disabled") +
                       ", progress " + std::to_string(m_progress);
    // Empty text means no banner, so HideMessage() can leave the old kind in place.
    if (!m_banner.empty()) {
        text +=
            ", banner (" + std::to_string(m_bannerKind) + ") \"" + PlekCoreUtils::toString(m_banner) + "\"";
    }
    return text;
}
