/*
 * Checks that an icon is looked up by module, id and size together, and that its handle can be
 * traced back to those three. Icons have to be declared through sim::addIcon before
 * IconsUtils::GetResourceIcon finds them, and sim::reset forgets them again. The last test carries
 * a handle on into the notification area and identifies the icon from what is stored there.
 */
#include "pluginresources/iconsutils.h"

#include <gtest/gtest.h>

#include <optional>

#include "pluginresources/sim.h"
#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "win32/shell.h"
#include "win32/sim.h"

namespace {

using pluginresources::IconsUtils;
using Size = pluginresources::IconsUtils::IconSize;
namespace sim = pluginresources::sim;

class IconsUtilsTest : public SimDesktopTest {
protected:
    // The two handles are mere numbers for telling modules apart; nothing is loaded at these
    // addresses.
    const HINSTANCE m_module = reinterpret_cast<HINSTANCE>(0x400000);
    const HINSTANCE m_otherModule = reinterpret_cast<HINSTANCE>(0x500000);
};

TEST_F(IconsUtilsTest, GivesTheDeclaredIconOfAnIdAndSizeAndNullOtherwise) {
    const HICON large = sim::addIcon(m_module, 225, Size::Large);
    const HICON small = sim::addIcon(m_module, 225, Size::Small);
    const HICON onlyLarge = sim::addIcon(m_module, 101, Size::Large);
    ASSERT_NE(large, nullptr);
    EXPECT_NE(large, small);
    const struct {
        HINSTANCE module;
        UINT id;
        Size size;
        HICON icon;
    } cases[] = {
        {m_module, 225, Size::Large, large},     {m_module, 225, Size::Small, small},
        {m_module, 101, Size::Large, onlyLarge}, {m_module, 101, Size::Small, nullptr},
        {m_module, 999, Size::Large, nullptr},   {m_otherModule, 225, Size::Large, nullptr},
        {nullptr, 225, Size::Large, nullptr},
    };
    // Each null row changes one part of a key that exists: 101 has no small icon and does not fall
    // back to its large one, and 225 belongs to m_module alone.
    for (const auto& c : cases) {
        EXPECT_EQ(IconsUtils::GetResourceIcon(c.module, c.id, c.size), c.icon) << c.id;
    }
    // Shared icons: the same handle every time, so a caller can tell an icon already shown.
    EXPECT_EQ(IconsUtils::GetResourceIcon(m_module, 225, Size::Large), large);
    // Declaring the same icon twice gives the first handle back instead of a second one.
    EXPECT_EQ(sim::addIcon(m_module, 225, Size::Large), large);
}

TEST_F(IconsUtilsTest, AHandleTellsWhichIconItIsAndIsNeverGivenAgainAfterAReset) {
    const HICON icon = sim::addIcon(m_module, 225, Size::Small);
    const std::optional<sim::IconInfo> info = sim::findIcon(icon);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->module, m_module);
    EXPECT_EQ(info->resourceId, 225u);
    EXPECT_EQ(info->size, Size::Small);
    EXPECT_FALSE(sim::findIcon(nullptr));

    sim::reset();
    EXPECT_EQ(IconsUtils::GetResourceIcon(m_module, 225, Size::Small), nullptr);
    EXPECT_FALSE(sim::findIcon(icon));
    // A handle kept from before the reset must not come to mean a newly declared icon, even one
    // with the same module, id and size.
    EXPECT_NE(sim::addIcon(m_module, 225, Size::Small), icon);
}

TEST_F(IconsUtilsTest, TheNotificationAreaShowsTheIcon) {
    const RecordingWindowClass windows{[](HWND, UINT, WPARAM, LPARAM) {
    }};
    NOTIFYICONDATAW data;
    data.hWnd = windows.Create(0, 0, 100, 100);
    data.uFlags = NIF_ICON;
    data.hIcon = IconsUtils::GetResourceIcon(m_module, 225, Size::Large);
    // Nothing is declared yet in this test, so null here also shows that no icon is left over from
    // an earlier one.
    ASSERT_EQ(data.hIcon, nullptr);
    data.hIcon = sim::addIcon(m_module, 225, Size::Large);
    ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
    ASSERT_EQ(win32::sim::notificationIcons().size(), 1u);
    EXPECT_EQ(sim::findIcon(win32::sim::notificationIcons()[0].icon)->resourceId, 225u);
}

}  // namespace
