// The messaging set-up: the templates and emoticon files handed to the text processor at
// login, the mention template by mode, the phone-number template, and the presence
// capabilities; and that what the processor fills into the templates comes out escaped.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/sim.h"
#include "lifecycle/listeners/impservicessetter.h"
#include "qarn/sim.h"
#include "qarn/simpresenceservice.h"
#include "quelvoutils/fileutilssim.h"
#include "quelvoutils/fipsutilssim.h"
#include "support/hostjournal.h"
#include "support/simdesktoptest.h"
#include "textprocessor/sim.h"

namespace {

using QarnUnified::sim::ReplacementKind;

// The trailing separator is part of the expected value: the tests compare this text with the
// created directory as it stands and append file and subfolder names directly to it.
const std::string kCustomFolder =
    "C:\\Users\\sim\\AppData\\Roaming\\Korvath\\Korvath Quelvo\\CustomEmoticons\\";

// Fixture around one simulated presence service, configuration and host. What the setter does to
// the text processor is read back through free functions in QarnUnified::sim, not through a
// member, so that state outlives a single fixture.
class ImpServicesSetterTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        // The simulated processor is shared by the whole process. Without the reset, templates and
        // recorded calls of an earlier test would still be there, and checks such as the exact
        // list of operations would see them.
        QarnUnified::sim::resetTextProcessor();
        m_host.setMaxLogLevel(5);
    }

    void TearDown() override {
        QarnUnified::sim::resetTextProcessor();
        SimDesktopTest::TearDown();
    }

    // Each call builds a new setter on the same presence service, configuration and host, so a
    // test can apply the settings twice and see what the second run changes. The presence pointer
    // is read at the call, so a test that swaps m_presence must do so first.
    std::unique_ptr<ImpServicesSetter> Make(bool teamMessagingMode = false) {
        return std::make_unique<ImpServicesSetter>(m_presence, m_framework.config(), &m_host,
                                                   teamMessagingMode);
    }

    // The names of the processor's operations called, in order.
    static std::vector<std::string> Operations() {
        // A recorded call is a name followed by its arguments in brackets, and the cut at the
        // first bracket keeps the name. A call without a bracket would be kept whole, since find
        // then yields npos.
        std::vector<std::string> names;
        for (const std::string& call : QarnUnified::sim::textProcessorCalls()) {
            names.push_back(call.substr(0, call.find('(')));
        }
        return names;
    }

    // Filtered from the journal of the presence service in the order of the calls, arguments
    // included, so a comparison checks order and values together.
    std::vector<std::string> Capabilities() const {
        return LinesStartingWith(m_presence->calls(), "setPresenceCapability");
    }

    host::sim::SimHost m_host;
    QarnUnified::sim::SimServiceFactory m_framework;
    std::shared_ptr<QarnUnified::sim::SimPresenceService> m_presence =
        std::make_shared<QarnUnified::sim::SimPresenceService>();
};

// Builds the expected anchor. The target goes in twice, as the tooltip and as a quoted script
// argument, and nothing is escaped here, so it only suits targets without special characters. The
// two spaces after "event," belong to the expected text.
std::string Link(const std::string& target, const std::string& kind, const std::string& content) {
    return "<a class=\"quelvolink\" tooltip=\"" + target +
           "\" onclick=\"quelvoEventHandle.clickQuelvoLink(event,  '" + target + "', '" + kind + "')\">" +
           content + "</a>";
}

TEST_F(ImpServicesSetterTest, TheTemplatesHandedOverAtLogin) {
    Make()->ApplyLoginSettings();
    // Starts with the quote that closes the class attribute, because the class name is put in
    // front of it below. The size $5 serves both width and height.
    const std::string emoticonAttributes =
        "\" tabindex=\"0\" title=\"$1\" src=\"$2\" name=\"$3\" alt=\"$4\" draggable=\"false\" width=\"$5px\" "
        "height=\"$5px\" />";
    // The placeholders are numbered per template: a hyperlink has its target in $1 and its shown
    // text in $2, while an e-mail link uses $1 for all three places.
    const std::vector<std::pair<ReplacementKind, std::string>> expected{
        {ReplacementKind::Hyperlink, Link("$1", "url", "$2")},
        {ReplacementKind::Email, Link("mailto:$1", "email", "$1")},
        {ReplacementKind::CallLink, Link("$1", "callProt", "$2")},
        {ReplacementKind::InstantMessageLink, Link("$1", "imProt", "$2")},
        {ReplacementKind::NetworkShareLink, Link("file:$1", "uncLinkProt", "$2")},
        {ReplacementKind::SearchMatchHighlight,
         "<span unselectable='on' class='filterMatchHighlight'>$1</span>"},
        {ReplacementKind::StaticEmoticon, "<img class=\"emoticonStatic" + emoticonAttributes},
        {ReplacementKind::AnimatedEmoticon, "<img class=\"emoticonAnimated" + emoticonAttributes},
        {ReplacementKind::Mention,
         "<mention uri=\"$1\" type=\"$2\" displayType=\"contactCard\">$3</mention>"},
    };
    for (const auto& [kind, text] : expected) {
        SCOPED_TRACE(text);
        EXPECT_EQ(QarnUnified::sim::replacementTemplate(kind), text);
    }
    // Compared as a whole, so an extra, missing or reordered call fails. Emoticon replacement is
    // switched on before its two templates are set, and the definition files come last.
    EXPECT_EQ(Operations(), (std::vector<std::string>{
                                "setHyperlinkReplacementFormat", "setEmailReplacementFormat",
                                "setCallLinkReplacementFormat", "setInstantMessageLinkReplacementFormat",
                                "setNetworkShareLinkReplacementFormat", "setSearchMatchHighlightFormat",
                                "setEmoticonReplacementEnabled", "setStaticEmoticonReplacementFormat",
                                "setAnimatedEmoticonReplacementFormat", "setMentionReplacementFormat",
                                "setEmoticonDefinitionFiles"}));
    EXPECT_TRUE(QarnUnified::sim::emoticonReplacementEnabled());
    // Login leaves the phone-number template unset, which is not the same as an empty one.
    EXPECT_FALSE(QarnUnified::sim::replacementTemplate(ReplacementKind::PhoneNumber).has_value());
}

// The text processor escapes what it fills in: a crafted link can neither end the
// attribute nor the script string, nor add markup.
TEST_F(ImpServicesSetterTest, ALinkWithAQuoteAndAnAngleBracketComesOutEscaped) {
    Make()->ApplyLoginSettings();
    // One address lands in three places with two kinds of escaping. In the tooltip and the visible
    // text the apostrophe becomes &#39;, in the script string it becomes \x27, and the double
    // quote and both angle brackets likewise differ by place.
    const std::string rendered = QarnUnified::sim::processMessage("see http://x.test/a'b\"c<d>e");
    EXPECT_EQ(
        rendered,
        "see <a class=\"quelvolink\" tooltip=\"http://x.test/a&#39;b&quot;c&lt;d&gt;e\" "
        "onclick=\"quelvoEventHandle.clickQuelvoLink(event,  'http://x.test/a\\x27b\\x22c\\x3Cd\\x3Ee', "
        "'url')\">http://x.test/a&#39;b&quot;c&lt;d&gt;e</a>");
    // The markup typed by the user is escaped, while the address has no special characters, so
    // Link gives the exact expected anchor.
    EXPECT_EQ(QarnUnified::sim::processMessage("mail <b>x</b> to a@b.test"),
              "mail &lt;b&gt;x&lt;/b&gt; to " + Link("mailto:a@b.test", "email", "a@b.test"));
    // Fills the template directly with five values. The quote in the title turns into &quot;, so
    // the onload text stays inside the attribute, and the last value, 20, appears as both width
    // and height.
    EXPECT_EQ(
        QarnUnified::sim::fillTemplate(ReplacementKind::StaticEmoticon,
                                       {"smile\" onload=\"x", "a.png", "n", "alt", "20"}),
        "<img class=\"emoticonStatic\" tabindex=\"0\" title=\"smile&quot; onload=&quot;x\" src=\"a.png\" "
        "name=\"n\" alt=\"alt\" draggable=\"false\" width=\"20px\" height=\"20px\" />");
}

TEST_F(ImpServicesSetterTest, TheMentionTemplateFollowsTheTeamMessagingMode) {
    const std::string mention = "<mention uri=\"$1\" type=\"$2\" displayType=\"mention\">$3</mention>";
    const std::string contactCard =
        "<mention uri=\"$1\" type=\"$2\" displayType=\"contactCard\">$3</mention>";
    auto setter = Make(true);
    setter->ApplyLoginSettings();
    EXPECT_EQ(QarnUnified::sim::replacementTemplate(ReplacementKind::Mention), mention);
    // The same setter is used again: the new mode shows in the template once the login settings
    // are applied a second time.
    setter->SetTeamMessagingMode(false);
    setter->ApplyLoginSettings();
    EXPECT_EQ(QarnUnified::sim::replacementTemplate(ReplacementKind::Mention), contactCard);
}

TEST_F(ImpServicesSetterTest, EmoticonFilesWithAndWithoutCustomSubfolders) {
    const std::string app = "C:\\Program Files\\Korvath\\Korvath Quelvo\\";
    Make()->ApplyLoginSettings();
    EXPECT_EQ(quelvoutils::sim::createdDirectories(), std::vector<std::string>{kCustomFolder});
    EXPECT_EQ(QarnUnified::sim::emoticonDefinitionFiles(),
              (std::vector<std::string>{app + "Emoticons\\emoticonDefs.xml",
                                        app + "CustomEmoticons\\emoticonDefs.xml",
                                        kCustomFolder + "emoticonDefs.xml"}));

    // One subfolder is given with a trailing separator and one without, and both must lead to a
    // well-formed path.
    quelvoutils::sim::addCustomEmoticonsSubfolder(kCustomFolder + "Cats\\");
    quelvoutils::sim::addCustomEmoticonsSubfolder(kCustomFolder + "Dogs");
    Make()->ApplyLoginSettings();
    const std::vector<std::string> files = QarnUnified::sim::emoticonDefinitionFiles();
    // Three fixed files plus one for each subfolder. The assertion stops the test here on a
    // shorter list, since the next lines index up to 4.
    ASSERT_EQ(files.size(), 5U);
    EXPECT_EQ(files[3], kCustomFolder + "Cats\\emoticonDefs.xml");
    EXPECT_EQ(files[4], kCustomFolder + "Dogs\\emoticonDefs.xml") << "a separator only where one is missing";
}

TEST_F(ImpServicesSetterTest, CapabilitiesInOrderWithTheDesktopShareLast) {
    // The last field is the expected value of capability 27. It is true only for the setting
    // "true" with FIPS mode off.
    struct Case {
        const wchar_t* setting;  // null: not set
        bool fips;
        bool shared;
    };
    const std::vector<Case> cases{
        {L"true", false, true}, {L"TRUE", true, false}, {L"false", false, false}, {nullptr, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting == nullptr ? "missing" : "set") + (c.fips ? ", FIPS" : ""));
        // A fresh service starts with an empty journal, so each case sees its own eleven calls. It
        // has to be in place before Make hands it to the setter.
        m_presence = std::make_shared<QarnUnified::sim::SimPresenceService>();
        if (c.setting != nullptr) {
            m_framework.config()->set(L"EnableP2PDesktopShare", c.setting);
        } else {
            // The configuration is shared by all cases, so the value of the case before would
            // otherwise remain.
            m_framework.config()->unset(L"EnableP2PDesktopShare");
        }
        quelvoutils::sim::setFipsMode(c.fips);
        Make()->ApplyLoginSettings();
        EXPECT_EQ(Capabilities(),
                  (std::vector<std::string>{
                      "setPresenceCapability(10, true)", "setPresenceCapability(11, true)",
                      "setPresenceCapability(0, true)", "setPresenceCapability(6, true)",
                      "setPresenceCapability(3, false)", "setPresenceCapability(4, false)",
                      "setPresenceCapability(16, false)", "setPresenceCapability(15, false)",
                      "setPresenceCapability(17, false)", "setPresenceCapability(5, false)",
                      std::string("setPresenceCapability(27, ") + (c.shared ? "true" : "false") + ")"}));
    }
}

TEST_F(ImpServicesSetterTest, ThePhoneNumberTemplateAndItsSwitchingOff) {
    auto setter = Make();
    setter->SetPhoneNumberReplacementFormat("<a>$2</a>");
    EXPECT_EQ(QarnUnified::sim::replacementTemplate(ReplacementKind::PhoneNumber), "<a>$2</a>");
    // An empty format is stored as an empty template. The comparison would fail for a template
    // that is not set at all.
    setter->SetPhoneNumberReplacementFormat("");
    EXPECT_EQ(QarnUnified::sim::replacementTemplate(ReplacementKind::PhoneNumber), "");
}

TEST_F(ImpServicesSetterTest, WithoutATextProcessorOnlyTheCapabilitiesAreSet) {
    // Switched off before the setter is made. The later calls then log the missing processor and
    // leave its journal empty, while the presence service still gets its ten fixed capabilities
    // and the desktop share.
    QarnUnified::sim::setTextProcessorOffered(false);
    auto setter = Make();
    setter->ApplyLoginSettings();
    setter->SetPhoneNumberReplacementFormat("x");
    EXPECT_TRUE(QarnUnified::sim::textProcessorCalls().empty());
    EXPECT_TRUE(HostLogged(m_host, L"Unable to set hyperlink replacement format, NULL TextProcessor"));
    EXPECT_TRUE(HostLogged(m_host, L"Unable to set emoticon replacement format, NULL TextProcessor"));
    EXPECT_EQ(Capabilities().size(), 11U);
}

TEST_F(ImpServicesSetterTest, WithoutAPresenceServiceTheCapabilitiesAreSkipped) {
    // Built directly because Make passes the fixture's presence service. The two halves of the
    // set-up are independent: the missing service is logged and the templates are still handed
    // over.
    ImpServicesSetter setter(nullptr, m_framework.config(), &m_host, false);
    setter.ApplyLoginSettings();
    EXPECT_TRUE(HostLogged(m_host, L"Unable to set presence capabilities"));
    EXPECT_FALSE(QarnUnified::sim::textProcessorCalls().empty());
}

}  // namespace
