/*
 * Drives the task bar's jump list and its button registry through the static calls of
 * TaskBarExtensions, then reads the outcome back from the simulation. The jump-list tests share
 * one path: get the menu, add or remove items built by MakeItem, and compare the arguments that
 * Tasks() collects. Picking an item merely queues its action, so a test has to pump the message
 * queue before the effect shows. The registry test needs no real windows, because buttons are told
 * apart by handle value and by object identity.
 */
#include "pluginutils/taskbarextensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/pluginutils/pluginutilstest.h"
#include "pluginutils/sim.h"
#include "win32/sim.h"

namespace {

using pluginutils::TaskBarExtensions;
using pluginutils::TaskBarMenu;
using Item = TaskBarMenu::Item;

// Carries nothing but the handle by which the registry finds a button; the overlay calls have no
// part in these tests and do nothing.
class FakeButton final : public pluginutils::TaskBarButton {
public:
    explicit FakeButton(HWND window) : m_window(window) {}
    HWND GetWindowHandle() const override { return m_window; }
    void AddOverlayIcon(HICON, const std::wstring&) override {}
    void RemoveOverlayIcon() override {}

private:
    HWND m_window;
};

// The number is used as a handle value for comparison; no window is created for it.
HWND Window(std::uintptr_t value) { return reinterpret_cast<HWND>(value); }

// The arguments of the jump list's task items, "-" for a separator.
std::vector<std::wstring> Tasks() {
    std::vector<std::wstring> shown;
    for (const auto& item : pluginutils::sim::taskBarMenuItems()) {
        shown.push_back(item.separator ? L"-" : item.argument);
    }
    return shown;
}

std::shared_ptr<Item> MakeItem(std::wstring argument, std::function<void()> action = {}) {
    auto item = std::make_shared<Item>();
    item->title = argument + L" title";
    item->description = argument + L" description";
    // The argument is moved last, because the title and the description are built from it first.
    item->argument = std::move(argument);
    item->iconGroupId = 226;
    item->action = std::move(action);
    return item;
}

class TaskBarExtensionsTest : public PluginUtilsTest {};

// The hub window's jump-list steps: its items always end with one separator, and the
// separator never stays alone.
TEST_F(TaskBarExtensionsTest, TheHubWindowsJumpListStepsLeaveNoStraySeparator) {
    const auto menu = TaskBarExtensions::getTaskBarMenu();
    ASSERT_NE(menu, nullptr);
    const auto exit = MakeItem(L"exit");
    const auto signOut = MakeItem(L"sigout");

    menu->addMenuItems(TaskBarMenu::Tasks, {exit, TaskBarMenu::Separator}, Item::End);  // initialisation
    EXPECT_EQ(Tasks(), (std::vector<std::wstring>{L"exit", L"-"}));

    // With exit gone only the separator would be left, so the list has to drop it too; the removal
    // at the window's destruction checks the same step by expecting an empty list.
    menu->removeMenuItems(TaskBarMenu::Tasks, {exit});  // signed in
    menu->addMenuItems(TaskBarMenu::Tasks, {signOut, exit, TaskBarMenu::Separator}, Item::End);
    EXPECT_EQ(Tasks(), (std::vector<std::wstring>{L"sigout", L"exit", L"-"}));

    menu->removeMenuItems(TaskBarMenu::Tasks, {signOut, exit});  // pre-logout
    menu->addMenuItems(TaskBarMenu::Tasks, {exit, TaskBarMenu::Separator}, Item::End);
    EXPECT_EQ(Tasks(), (std::vector<std::wstring>{L"exit", L"-"}));

    menu->removeMenuItems(TaskBarMenu::Tasks, {exit});  // window destroyed
    EXPECT_TRUE(Tasks().empty());

    menu->addMenuItems(TaskBarMenu::Tasks, {exit, TaskBarMenu::Separator}, Item::End);
    EXPECT_TRUE(menu->removeAllMenuItems());  // exit
    EXPECT_TRUE(Tasks().empty());
    // Entry 1 is the first add, one entry having been written before it. Arguments appear in
    // quotes and the separator as a bare word.
    EXPECT_EQ(pluginutils::sim::journal()[1], "TaskBarMenu.addMenuItems(Tasks, [\"exit\", separator], End)");
}

TEST_F(TaskBarExtensionsTest, AddsAtEitherEndAndHoldsEachItemOnce) {
    const auto menu = TaskBarExtensions::getTaskBarMenu();
    const auto exit = MakeItem(L"exit");
    const auto signOut = MakeItem(L"sigout");
    menu->addMenuItems(TaskBarMenu::Tasks, {exit, exit}, Item::End);
    // The list already holds exit, which must not appear twice. The expected order fits both
    // moving the old entry and leaving it in place, so this test does not settle which of them
    // happens.
    menu->addMenuItems(TaskBarMenu::Tasks, {signOut, TaskBarMenu::Separator, exit}, Item::Begin);
    EXPECT_EQ(Tasks(), (std::vector<std::wstring>{L"sigout", L"-", L"exit"}));
    // An add without items reports false.
    EXPECT_FALSE(menu->addMenuItems(TaskBarMenu::Tasks, {}, Item::End));
    const auto shown = pluginutils::sim::taskBarMenuItems();
    EXPECT_EQ(shown[0].title, L"sigout title");
    EXPECT_EQ(shown[0].iconGroupId, 226);
}

TEST_F(TaskBarExtensionsTest, PickingAnItemRunsItsActionOnTheUiQueue) {
    int exits = 0;
    TaskBarExtensions::getTaskBarMenu()->addMenuItems(TaskBarMenu::Tasks,
                                                      {MakeItem(L"exit", [&] { ++exits; })}, Item::End);
    // The click reports whether an item with that argument was found, not whether its action has
    // run: the counter is still 0 until the queue is pumped.
    EXPECT_TRUE(pluginutils::sim::clickTaskBarMenuItem(L"exit"));
    EXPECT_FALSE(pluginutils::sim::clickTaskBarMenuItem(L"sigout"));
    EXPECT_EQ(exits, 0);
    win32::sim::pump();
    EXPECT_EQ(exits, 1);
}

TEST_F(TaskBarExtensionsTest, ADesktopWithoutAJumpListGivesNone) {
    // A weak pointer, so that the test itself does not keep the menu alive. A shared one would
    // make the check for expiry below fail.
    const std::weak_ptr<TaskBarMenu> kept = TaskBarExtensions::getTaskBarMenu();
    pluginutils::sim::setTaskBarMenuOffered(false);
    EXPECT_EQ(TaskBarExtensions::getTaskBarMenu(), nullptr);
    EXPECT_TRUE(kept.expired());
    EXPECT_TRUE(pluginutils::sim::taskBarMenuItems().empty());
    EXPECT_FALSE(pluginutils::sim::clickTaskBarMenuItem(L"exit"));
    pluginutils::sim::setTaskBarMenuOffered(true);
    // Offering the jump list again gives a new menu, which starts empty.
    ASSERT_NE(TaskBarExtensions::getTaskBarMenu(), nullptr);
    EXPECT_TRUE(Tasks().empty());
}

TEST_F(TaskBarExtensionsTest, FindsARegisteredButtonByItsWindowUntilItIsUnregistered) {
    const auto first = std::make_shared<FakeButton>(Window(0x10010));
    // Both buttons name the same window, so the second registration takes the place of the first.
    const auto second = std::make_shared<FakeButton>(Window(0x10010));
    TaskBarExtensions::registerTaskBarButton(first);
    TaskBarExtensions::registerTaskBarButton(second);  // the shell made the button again
    TaskBarExtensions::registerTaskBarButton(nullptr);
    EXPECT_EQ(TaskBarExtensions::getTaskBarButton(Window(0x10010)), second);
    EXPECT_EQ(TaskBarExtensions::getTaskBarButton(Window(0x10020)), nullptr);

    // The button is matched by identity here: going by the window alone would remove the second
    // button, which has the same handle.
    TaskBarExtensions::unregisterTaskBarButton(first);  // not registered any more: no effect
    EXPECT_EQ(pluginutils::sim::registeredTaskBarButtons(), (std::vector<HWND>{Window(0x10010)}));
    TaskBarExtensions::unregisterTaskBarButton(second);
    EXPECT_EQ(TaskBarExtensions::getTaskBarButton(Window(0x10010)), nullptr);
    // The look-up just before leaves no entry, so the unregistration is still the last one.
    EXPECT_EQ(pluginutils::sim::journal().back(), "TaskBarExtensions.unregisterTaskBarButton(0x10010)");
}

}  // namespace
