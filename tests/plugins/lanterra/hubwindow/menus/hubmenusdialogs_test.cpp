// The hub window's menus with the plug-in's own about box and change-password dialog: the
// about box's closing on "DestroyAboutDialogEvent" and its theme, and the change-password
// dialog's way from the menu command through the framework's password callbacks to its
// destruction, with a host that hands its destroy event back at once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/globalconstants.h"
#include "oq/skincolorutils.h"
#include "plugins/lanterra/hubwindow/hubwindowtest.h"
#include "pluginutils/inetbrowsersim.h"
#include "qarn/simsystemservice.h"

namespace hubwindowtest {
namespace {

constexpr UINT kAboutTemplate = 20257;
constexpr UINT kChangePasswordTemplate = 20334;

class HubMenusDialogsTest : public HubWindowTest {
protected:
    void SetUp() override {
        HubWindowTest::SetUp();
        m_factory->realMenus = true;
        m_factory->realDialogs = true;
        ProvideSystemService();
        Create();
    }

    HubMenus& Menus() { return *m_factory->hubMenus; }
    void Run(HubMenuCommand command) { m_window->OnMenuCommand(m_window->MenuCommand(command).id); }
    static HVEXAWND About() { return OQ::sim::findDialog(kAboutTemplate); }
    static HVEXAWND ChangePassword() { return OQ::sim::findDialog(kChangePasswordTemplate); }
};

// "DestroyAboutDialogEvent" has the window's menus close the box: the hub window is
// enabled again, and a close request or a closing notice still on the queue then does
// nothing, not even to the next box.
TEST_F(HubMenusDialogsTest, TheAboutBoxsDestroyEventLeavesNoDisabledHubWindow) {
    Run(AboutCommand);
    ASSERT_NE(About(), nullptr);
    EXPECT_FALSE(IsWindowEnabled(Window()));
    SendMessageW(vexaGetHWND(About()), WM_CLOSE, 0, 0);
    Menus().DestroyAboutDialog();
    EXPECT_EQ(About(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(Window()));
    EXPECT_TRUE(m_factory->realAboutDialog.expired());

    Run(AboutCommand);
    const HVEXAWND next = About();
    ASSERT_NE(next, nullptr);
    win32::sim::pump();
    EXPECT_EQ(About(), next) << "the first box's closing leaves the second open";
    Run(AboutCommand);
    EXPECT_EQ(Calls("Factory.CreateAboutDialog").size(), 2u);
    Menus().DestroyAboutDialog();
    EXPECT_TRUE(IsWindowEnabled(Window()));
}

TEST_F(HubMenusDialogsTest, AThemeChangeBuildsTheOpenAboutBoxsPageAgain) {
    Run(AboutCommand);
    win32::sim::pump();
    SkinColorUtils::SetCurrentTheme(SkinColorUtils::Dark);
    m_window->ApplyTheme();
    const std::vector<pluginutils::sim::BrowserState> browsers = pluginutils::sim::browsers();
    ASSERT_EQ(browsers.size(), 1u);
    EXPECT_NE(browsers.front().page.find(L"background-color: #24282B;"), std::wstring::npos);
    Menus().DestroyAboutDialog();
}

// The host hands "DestroyChangePasswordDialogEvent" back inside the dialog's WM_DESTROY,
// and the plug-in object has the window's menus let go of the dialog there: the dialog
// outlives its own handler and goes right after.
TEST_F(HubMenusDialogsTest, TheChangePasswordDialogGoesAfterItsWindowEvenWhenItsEventComesBackAtOnce) {
    m_host.setLocalEventObserver([this](const std::wstring& name) {
        if (name == LocalEventNames::DestroyChangePasswordDialogEvent.Str()) {
            Menus().DestroyChangePasswordDialog();
        }
    });
    Run(ChangePasswordCommand);
    ASSERT_NE(ChangePassword(), nullptr);
    EXPECT_FALSE(IsWindowVisible(vexaGetHWND(ChangePassword()))) << "until the policy arrives";
    const std::vector<std::shared_ptr<QarnUnified::PasswordResetCallback>> callbacks =
        m_system->passwordResetCallbacks();
    ASSERT_EQ(callbacks.size(), 1u);
    auto rules = std::make_shared<QarnUnified::PasswordPolicyRules>();
    rules->minimumLength = 8;
    QarnUnified::sim::raiseOnWorkerThread([&] { callbacks.front()->OnPasswordPolicyRulesRetrieved(rules); },
                                          [] { win32::sim::pump(); });
    win32::sim::pump();
    ASSERT_NE(ChangePassword(), nullptr);
    EXPECT_TRUE(IsWindowVisible(vexaGetHWND(ChangePassword())));

    SendMessageW(vexaGetHWND(ChangePassword()), WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(ChangePassword(), nullptr);
    EXPECT_FALSE(m_factory->realChangePasswordDialog.expired()) << "kept until the message is over";
    win32::sim::pump();
    EXPECT_TRUE(m_factory->realChangePasswordDialog.expired());
    EXPECT_EQ(m_host.firedEvents().size(), 1u);

    Run(ChangePasswordCommand);
    EXPECT_NE(ChangePassword(), nullptr) << "a new dialog";
    EXPECT_EQ(Calls("Factory.CreateChangePasswordDialog").size(), 2u);
}

}  // namespace
}  // namespace hubwindowtest
