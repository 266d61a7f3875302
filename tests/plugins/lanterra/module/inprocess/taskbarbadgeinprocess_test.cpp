// The task-bar badge as the hub interface draws it: the panels' counts summed and capped,
// drawn at run time onto icon 233 and set as the overlay of the hub window's task-bar
// button, and the docked window's hub button following the total.

#include "common/globalconstants.h"
#include "module/lasttaskbarbadgenumber.h"
#include "oq/sim.h"
#include "plugintest.h"
#include "pluginutils/taskbarextensions.h"
#include "win32/gdiplussim.h"
#include "win32/iconsim.h"
#include "win32/metrics.h"
#include "win32/sim.h"

namespace plugintest {
namespace {

// The hub window's button as the task-bar registry finds it: what was drawn on each
// overlay, and the removals.
class RecordingTaskBarButton final : public pluginutils::TaskBarButton {
public:
    explicit RecordingTaskBarButton(HWND window) : m_window(window) {}
    HWND GetWindowHandle() const override { return m_window; }
    void AddOverlayIcon(HICON icon, const std::wstring& description) override {
        const std::optional<win32::sim::GdiplusIcon> drawn = win32::sim::gdiplusIcon(icon);
        overlays.push_back(drawn && !drawn->texts.empty() ? drawn->texts.front().text : L"?");
        drawings.push_back(drawn.value_or(win32::sim::GdiplusIcon{}));
        descriptions.push_back(description);
    }
    void RemoveOverlayIcon() override { overlays.push_back(L"removed"); }

    std::vector<std::wstring> overlays;
    std::vector<win32::sim::GdiplusIcon> drawings;
    std::vector<std::wstring> descriptions;

private:
    HWND m_window;
};

class TaskbarBadgeInProcessTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        SetLastTaskbarBadgeNumber(0);
        SignIn();
        m_button = std::make_shared<RecordingTaskBarButton>(HubWindow());
        pluginutils::TaskBarExtensions::registerTaskBarButton(m_button);
        ClearJournals();
    }

    HRESULT Badge(UINT panel, INT number) {
        return As<IQuelvoHub>()->addBadgeToTaskbarIcon(0, number, panel, 0);
    }

    // The shell made the hub window's button (again) and tells the window, as it does;
    // with `registered`, the button has registered itself, as the plug-in's does.
    void ShellMakesTheButton(bool registered = true) {
        if (registered) {
            pluginutils::TaskBarExtensions::registerTaskBarButton(m_button);
        }
        win32::sim::sendMessage(HubWindow(), TaskbarButtonCreatedMessage(), 0, 0,
                                win32::sim::kShellProcessId);
    }

    OQ::sim::ElementSnapshot DockElement(int id) const {
        return OQ::sim::elements(vexaGetDlgItem(m_objects->dockWindows.back()->vexaWindow, id)).front();
    }

    std::shared_ptr<RecordingTaskBarButton> m_button;
};

// Each step reports one panel's count; the overlay is drawn only for a total that
// differs from the one drawn last, removed at 0, and never shows more than "99".
TEST_F(TaskbarBadgeInProcessTest, TheOverlayFollowsTheCappedTotalOfThePanels) {
    struct Step {
        UINT panel;
        INT number;
        std::vector<std::wstring> overlays;  // every overlay event so far
        std::wstring dockLabel;
    };
    const Step steps[] = {
        {1, 60, {L"60"}, L"60"},
        {2, 50, {L"60", L"99"}, L"99"},
        {2, 70, {L"60", L"99"}, L"99"},  // the same capped total: nothing drawn again
        {1, 0, {L"60", L"99", L"70"}, L"70"},
        {2, 3, {L"60", L"99", L"70", L"3"}, L"3"},
        {3, -8, {L"60", L"99", L"70", L"3"}, L"3"},  // a negative count counts as 0
        {2, 0, {L"60", L"99", L"70", L"3", L"removed"}, L""},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(Badge(step.panel, step.number), S_OK);
        EXPECT_EQ(m_button->overlays, step.overlays) << step.panel << ": " << step.number;
        EXPECT_EQ(DockElement(30007).visible, !step.dockLabel.empty());
        if (!step.dockLabel.empty()) {
            EXPECT_EQ(DockElement(30007).text, step.dockLabel);
        }
    }
    EXPECT_EQ(LastTaskbarBadgeNumber(), 0);
    EXPECT_EQ(m_button->descriptions.front(), L"Missed notifications");
}

// The dock's hub button shows the capped number on picture 22259, with its accessible
// text; the total 0 hides the badge.
TEST_F(TaskbarBadgeInProcessTest, TheDocksHubButtonShowsTheTotalOnItsBadge) {
    Badge(1, 60);
    Badge(2, 50);
    EXPECT_EQ(DockElement(30007).text, L"99");
    EXPECT_TRUE(DockElement(30007).visible);
    EXPECT_EQ(DockElement(30006).picture, 22259u);
    EXPECT_EQ(DockElement(30006).pictureModule, TestModule());
    EXPECT_TRUE(DockElement(30006).visible);
    EXPECT_EQ(DockElement(20503).accText, L"Quelvo99new tasks");
    Badge(1, 0);
    Badge(2, 0);
    EXPECT_FALSE(DockElement(30007).visible);
    EXPECT_FALSE(DockElement(30006).visible);
}

// Hidden in the notification area only the dock follows; shown again, the icon is
// redrawn only for a total other than the one drawn last.
TEST_F(TaskbarBadgeInProcessTest, HiddenInTheNotificationAreaOnlyTheDockChanges) {
    Badge(1, 4);
    m_objects->hubWindow->MinimizeToTray();
    Badge(1, 6);
    EXPECT_EQ(m_button->overlays, (std::vector<std::wstring>{L"4"}));
    EXPECT_EQ(DockElement(30007).text, L"6");
    As<IQuelvoHub>()->showHubWindow(0, 1);
    Badge(1, 4);
    EXPECT_EQ(m_button->overlays, (std::vector<std::wstring>{L"4"}));
    Badge(1, 5);
    EXPECT_EQ(m_button->overlays, (std::vector<std::wstring>{L"4", L"5"}));
}

// The badge's bold white "Segoe UI" is ten sixteenths of the icon's width, centred in
// the whole icon.
TEST_F(TaskbarBadgeInProcessTest, TheFontSizeFollowsTheIconSize) {
    const std::pair<int, float> cases[] = {{32, 20.0F}, {16, 10.0F}};
    UINT panel = 1;
    for (const auto& [size, font] : cases) {
        win32::sim::setSystemMetric(SM_CXICON, size);
        win32::sim::setSystemMetric(SM_CYICON, size);
        Badge(panel++, 1);
        ASSERT_FALSE(m_button->drawings.empty());
        const win32::sim::GdiplusIcon& drawn = m_button->drawings.back();
        ASSERT_EQ(drawn.texts.size(), 1u);
        const win32::sim::GdiplusText& text = drawn.texts.front();
        EXPECT_EQ(drawn.width, static_cast<UINT>(size));
        EXPECT_EQ(text.fontSize, font) << size;
        EXPECT_EQ(text.fontFamily, L"Segoe UI");
        EXPECT_EQ(text.fontStyle, Gdiplus::FontStyleBold);
        EXPECT_EQ(text.fontUnit, Gdiplus::UnitPixel);
        EXPECT_EQ(text.color, 0xFFFFFFFFu);
        EXPECT_EQ(text.layout.Width, static_cast<float>(size));
        EXPECT_EQ(text.alignment, Gdiplus::StringAlignmentCenter);
        EXPECT_EQ(text.lineAlignment, Gdiplus::StringAlignmentCenter);
    }
    EXPECT_EQ(win32::sim::liveGdiplusBitmaps(), 0u);
}

// A total counts as drawn only once the overlay was set: after a failed icon load, or
// without the task-bar button, the same total is tried again.
TEST_F(TaskbarBadgeInProcessTest, AFailedDrawingIsTriedAgainWithTheSameTotal) {
    win32::sim::addModuleIcon(TestModule(), 233, {});
    EXPECT_EQ(Badge(1, 2), S_OK);
    EXPECT_TRUE(m_button->overlays.empty());
    win32::sim::addModuleIcon(TestModule(), 233, {16, 32, 64});
    EXPECT_EQ(Badge(1, 2), S_OK);
    EXPECT_EQ(m_button->overlays, (std::vector<std::wstring>{L"2"}));

    pluginutils::TaskBarExtensions::unregisterTaskBarButton(m_button);
    EXPECT_EQ(Badge(1, 3), S_OK);
    EXPECT_TRUE(Logged(L"Can't find hubwindow TaskBarButton"));
    pluginutils::TaskBarExtensions::registerTaskBarButton(m_button);
    EXPECT_EQ(Badge(1, 3), S_OK);
    EXPECT_EQ(m_button->overlays, (std::vector<std::wstring>{L"2", L"3"}));
}

// A total set before the shell made the button shows as soon as the button exists, not
// only at the next update; a button that the shell makes again (after it restarted)
// has lost its overlay and gets the total again.
TEST_F(TaskbarBadgeInProcessTest, TheButtonShowsTheTotalAsSoonAsTheShellMakesIt) {
    pluginutils::TaskBarExtensions::unregisterTaskBarButton(m_button);
    EXPECT_EQ(Badge(1, 5), S_OK);
    EXPECT_TRUE(m_button->overlays.empty());

    ShellMakesTheButton();
    ASSERT_EQ(m_button->overlays, (std::vector<std::wstring>{L"5"}));
    EXPECT_EQ(m_button->descriptions.back(), L"Missed notifications");
    EXPECT_EQ(LastTaskbarBadgeNumber(), 5);
    EXPECT_EQ(Badge(1, 5), S_OK);
    EXPECT_EQ(m_button->overlays, (std::vector<std::wstring>{L"5"}));

    ShellMakesTheButton();
    EXPECT_EQ(m_button->overlays, (std::vector<std::wstring>{L"5", L"5"}));
    EXPECT_EQ(Calls("TaskBarButton.OnTaskbarButtonCreated"),
              (std::vector<std::string>(2, "TaskBarButton.OnTaskbarButtonCreated")));
}

// Nothing is drawn on a new button for the total 0, while the hub is hidden in the
// notification area, or when the button did not register (a task bar without overlays).
TEST_F(TaskbarBadgeInProcessTest, ANewButtonGetsNoBadgeWhenThereIsNothingToDraw) {
    struct Case {
        const char* name;
        INT count;
        bool hidden;
        bool registered;
    };
    const Case cases[] = {
        {"total 0", 0, false, true},
        {"hidden in the notification area", 4, true, true},
        {"button not registered", 4, false, false},
    };
    UINT panel = 1;
    for (const Case& c : cases) {
        pluginutils::TaskBarExtensions::unregisterTaskBarButton(m_button);
        Badge(panel, c.count);
        if (c.hidden) {
            m_objects->hubWindow->MinimizeToTray();
        }
        m_host.clearJournal();
        ShellMakesTheButton(c.registered);
        EXPECT_TRUE(m_button->overlays.empty()) << c.name;
        EXPECT_FALSE(Logged(L"Can't find hubwindow TaskBarButton")) << c.name;
        Badge(panel++, 0);
        As<IQuelvoHub>()->showHubWindow(0, 1);
        m_button->overlays.clear();
    }
}

TEST_F(TaskbarBadgeInProcessTest, RemovingTheBadgeWithoutTheButtonFails) {
    pluginutils::TaskBarExtensions::unregisterTaskBarButton(m_button);
    EXPECT_EQ(As<IQuelvoHub>()->removeBadgeFromTaskbarIcon(0), E_FAIL);
    EXPECT_TRUE(Logged(L"Can't find hubwindow TaskBarButton"));
}

}  // namespace
}  // namespace plugintest
