/*
 * Checks how a thumbnail toolbar brings its buttons to the shell over an ITaskbarList3, with the
 * simulated task bar showing what arrived. A toolbar keeps the buttons from setButtons itself,
 * hands them over when it has a list, and does so again after detach and a new attach. Clicks are
 * passed in by id through onButtonClick and run the action stored with the button. The fixture
 * supplies the window, the logging host and the lists.
 */
#include "pluginutils/thumbnailtoolbar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/cocreateinstance.h"
#include "com/sim.h"
#include "host/sim.h"
#include "platform/pluginutils/pluginutilstest.h"
#include "pluginutils/taskbarbutton.h"
#include "support/recordingwindowclass.h"

namespace {

using Button = pluginutils::ThumbnailToolbar::Button;

class ThumbnailToolbarTest : public PluginUtilsTest {
protected:
    void SetUp() override {
        PluginUtilsTest::SetUp();
        m_class = std::make_unique<RecordingWindowClass>([](HWND, UINT, WPARAM, LPARAM) {});
        m_window = m_class->Create(0, 0, 300, 200);
    }

    void TearDown() override {
        // The window class goes before the base class tears down the environment it was created
        // in, the reverse of SetUp.
        m_class.reset();
        PluginUtilsTest::TearDown();
    }

    static com::ComPtr<ITaskbarList3> List() {
        com::ComPtr<ITaskbarList3> list;
        CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_ALL, IID_ITaskbarList3,
                         list.ReleaseAndGetVoidAddressOf());
        // ITaskbarList3 must be initialised before its other methods are used. The result is not
        // looked at, so a list whose initialisation failed is still handed out, which the logging
        // test relies on.
        list->HrInit();
        return list;
    }

    // The actions keep the bare pointer, so the vector must outlive every toolbar that holds these
    // buttons; the tests therefore declare it before the toolbar.
    std::vector<Button> Buttons(std::vector<std::string>* clicks) const {
        return {Button{1, nullptr, L"Mute", true, false,
                       [clicks] {
                           clicks->push_back("mute");
                       }},
                Button{2, nullptr, L"Hang up", false, false, [clicks] {
                           clicks->push_back("hang up");
                       }}};
    }

    // Empty both when the shell has no state for the window and when its button has no toolbar
    // buttons yet.
    std::vector<UINT> ShownIds() const {
        std::vector<UINT> ids;
        if (const auto state = com::sim::taskbarButton(m_window)) {
            for (const auto& button : state->buttons) {
                ids.push_back(button.id);
            }
        }
        return ids;
    }

    host::sim::SimHost m_runtime;
    std::unique_ptr<RecordingWindowClass> m_class;
    HWND m_window = nullptr;
};

TEST_F(ThumbnailToolbarTest, ButtonsSetBeforeTheShellReportsTheButtonGoThereAtTheAttachment) {
    std::vector<std::string> clicks;
    // Without a list the toolbar is not attached: setButtons succeeds but merely keeps the
    // buttons.
    pluginutils::ThumbnailToolbar toolbar(&m_runtime, m_window, nullptr);
    EXPECT_TRUE(toolbar.setButtons(Buttons(&clicks)));
    EXPECT_TRUE(ShownIds().empty());
    toolbar.attach(&m_runtime, m_window, List());
    EXPECT_EQ(ShownIds(), (std::vector<UINT>{1, 2}));
    EXPECT_EQ(com::sim::taskbarButton(m_window)->buttons[1].flags, THBF_DISABLED);
    EXPECT_TRUE(toolbar.onButtonClick(1));
    EXPECT_FALSE(toolbar.onButtonClick(3));
    EXPECT_EQ(clicks, (std::vector<std::string>{"mute"}));
}

TEST_F(ThumbnailToolbarTest, OnceTheShellHasTheButtonsOnlyTheSameIdsAreUpdated) {
    std::vector<std::string> clicks;
    pluginutils::ThumbnailToolbar toolbar(&m_runtime, m_window, List());
    EXPECT_TRUE(toolbar.setButtons(Buttons(&clicks)));
    auto changed = Buttons(&clicks);
    changed[1].enabled = true;
    EXPECT_TRUE(toolbar.setButtons(changed));
    EXPECT_EQ(com::sim::taskbarButton(m_window)->buttons[1].flags, THBF_ENABLED);
    // The shell accepts a window's set of buttons once and allows only updates afterwards, so an
    // unknown id is refused.
    EXPECT_FALSE(toolbar.setButtons({Button{9, nullptr, L"Other", true, false, nullptr}}));
    // Eight is one more than the seven buttons a thumbnail toolbar can hold.
    EXPECT_FALSE(toolbar.setButtons(std::vector<Button>(8)));
}

TEST_F(ThumbnailToolbarTest, ANewButtonOfTheShellGetsTheButtonsAgainAfterADetach) {
    std::vector<std::string> clicks;
    pluginutils::ThumbnailToolbar toolbar(&m_runtime, m_window, List());
    toolbar.setButtons(Buttons(&clicks));
    toolbar.detach();
    EXPECT_FALSE(toolbar.isAttached());
    // The new task bar button starts without toolbar buttons, so the set can be added once more.
    com::sim::recreateTaskbarButton(m_window);
    toolbar.attach(&m_runtime, m_window, List());
    EXPECT_EQ(ShownIds(), (std::vector<UINT>{1, 2}));
    EXPECT_TRUE(toolbar.onButtonClick(1));  // the buttons stayed with the toolbar
}

TEST_F(ThumbnailToolbarTest, AListThatRefusesIsLogged) {
    // Has to come before List(), which initialises the list it creates.
    com::sim::setTaskbarListInitResult(E_FAIL);
    std::vector<std::string> clicks;
    pluginutils::ThumbnailToolbar toolbar(&m_runtime, m_window, nullptr);
    toolbar.setButtons(Buttons(&clicks));
    toolbar.attach(&m_runtime, m_window, List());
    // Exactly one line: setting the buttons while detached logs nothing, the failed add at the
    // attachment does.
    ASSERT_EQ(m_runtime.logLines().size(), 1u);
    EXPECT_EQ(m_runtime.logLines()[0].level, 2);
    // The code logged is that of the add to the uninitialised list, not the E_FAIL of the
    // initialisation.
    EXPECT_EQ(m_runtime.logLines()[0].text,
              L"Failed to add the thumbnail toolbar buttons. HRESULT = " + std::to_wstring(E_UNEXPECTED));
}

class PlainButton final : public pluginutils::TaskBarButton {
public:
    HWND GetWindowHandle() const override { return nullptr; }
    void AddOverlayIcon(HICON, const std::wstring&) override {}
    void RemoveOverlayIcon() override {}
};

// PlainButton leaves CreateThumbnailToolbar to the base class, whose answer is a null pointer.
TEST(TaskBarButtonTest, AButtonWithoutAToolbarGivesNone) {
    EXPECT_EQ(PlainButton().CreateThumbnailToolbar(), nullptr);
}

}  // namespace
