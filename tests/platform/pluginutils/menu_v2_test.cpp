/*
 * Checks the owner-drawn menus: how items are built, measured at the host's dpi, chosen by mouse
 * or keyboard, and recorded. show_menu runs a whole menu in one call; a PopupMenuScript handed
 * over beforehand decides what the user does and may look at the menu while it is open. During
 * that call the owner window receives WM_MEASUREITEM and passes it back to the same MenuHost. Once
 * the call returns the menu is gone, so the tests rely on what the script captured and on the
 * record of shown menus.
 */
#include "pluginutils/menu_v2/menuhost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "oq/vexapic.h"
#include "platform/pluginutils/pluginutilstest.h"
#include "pluginutils/menu_v2/customseparator.h"
#include "pluginutils/menu_v2/textitembuilder.h"
#include "pluginutils/menusim.h"
#include "support/recordingwindowclass.h"
#include "win32/input.h"
#include "win32/menusim.h"

namespace {

using ItemList = std::vector<std::shared_ptr<menu_v2::MenuItem>>;

// A picture of the layout, as the window class library hands one out.
class TestPicture final : public OQ::IVexaPic {
public:
    explicit TestPicture(UINT id) : m_id(id) {}
    // Refuses every interface and clears the output, so that a caller is not left with an old
    // pointer.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is copied first because the member no longer exists after delete this.
        const ULONG left = --m_references;
        if (left == 0) {
            delete this;
        }
        return left;
    }
    UINT STDMETHODCALLTYPE GetPictureId() override { return m_id; }
    const wchar_t* STDMETHODCALLTYPE GetFileName() override {
        return L"Presence_SVG_Icon_Available_Tick.svg";
    }
    UINT STDMETHODCALLTYPE GetDpi() override { return 144; }

private:
    // Private, so that an object can be destroyed through Release alone and cannot be placed on
    // the stack.
    ~TestPicture() = default;
    // Starts at one for the creator's reference, which ComPtr::Adopt takes over without another
    // AddRef. Starting at zero would make the first Release wrap around.
    ULONG m_references = 1;
    UINT m_id;
};

// Builds one entry of the presence menu. The delete image's margin of 190 is set for standard
// entries as well, so that custom alone decides whether a click there counts.
std::shared_ptr<menu_v2::MenuItem> Presence(UINT id, const wchar_t* text, bool custom,
                                            com::ComPtr<OQ::IVexaPic> picture = nullptr) {
    return menu_v2::TextItemBuilder()
        .command_id(id)
        .width(200)
        .text(text)
        .text_x_offset(28)
        .text_y_offset(3)
        .text_font_size(10)
        .text_font_style(L"Segoe UI")
        .normal_image_height(13)
        .normal_image_width(19)
        .normal_image_horisontal_margin(2)
        .normal_image_vertical_margin(4)
        .normal_image(std::move(picture))
        .owner_drawn(true)
        .custom(custom)
        .delete_image_horisontal_margin(190)
        .build();
}

std::shared_ptr<menu_v2::MenuItem> Separator() {
    auto separator = std::make_shared<menu_v2::CustomSeparator>();
    separator->width = 200;
    return separator;
}

// The owner window hands its menu messages to the host, as the hub window does.
class OwnerDrawnMenuTest : public PluginUtilsTest {
protected:
    void SetUp() override {
        PluginUtilsTest::SetUp();
        m_class =
            std::make_unique<RecordingWindowClass>([this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
                // m_host is tested because the window is created before the host, and its messages
                // can arrive in between. Later this runs inside show_menu, when the opening menu
                // asks for the sizes of its items.
                if (message == WM_MEASUREITEM && m_host) {
                    m_host->measure(wParam, lParam);
                }
            });
        m_owner = m_class->Create(0, 0, 300, 200);
        m_host = std::make_unique<menu_v2::MenuHost>(m_owner);
        m_host->set_style(menu_v2::PresencePluginItem_style());
    }

    void TearDown() override {
        // Reverse order of SetUp: the host refers to the owner window, and the class's callback
        // refers to this fixture.
        m_host.reset();
        m_class.reset();
        PluginUtilsTest::TearDown();
    }

    ItemList Menu() const {
        return {Presence(40534, L"Available", false), Separator(), Presence(40535, L"Away", false),
                Presence(11025, L"Lunch", true)};
    }

    std::unique_ptr<RecordingWindowClass> m_class;
    HWND m_owner = nullptr;
    std::unique_ptr<menu_v2::MenuHost> m_host;
};

// One way of ending the menu and whether it must count as a click on the delete image. The name
// becomes part of the test's name, so it has to be unique and made of letters and digits.
struct DeleteCase {
    const char* name;
    UINT chosen;
    bool byMouse;
    int clickX;
    POINT cursorBefore;  // where the mouse rests before the menu opens
    bool onDeleteImage;
};

// Found by GoogleTest through the argument's type; failure messages then show the case's name
// instead of its bytes.
void PrintTo(const DeleteCase& test, std::ostream* out) { *out << test.name; }

class DeleteImageTest : public OwnerDrawnMenuTest, public ::testing::WithParamInterface<DeleteCase> {};

// The menu opens at x 1000, so the delete image of a 200-wide item begins at x 1190.
TEST_P(DeleteImageTest, OnlyAClickOnACustomStatussDeleteImageCountsAsOne) {
    const DeleteCase& test = GetParam();
    // Set before the menu opens, so that the keyboard case has a mouse position that would hit the
    // image if it were wrongly consulted.
    SetCursorPos(test.cursorBefore.x, test.cursorBefore.y);
    win32::sim::PopupMenuScript script;
    script.commandId = test.chosen;
    script.byMouse = test.byMouse;
    script.clickX = test.clickX;
    win32::sim::scriptPopupMenu(script);
    const menu_v2::MenuChoice choice = m_host->show_menu(POINT{1000, 500}, Menu(), 0);
    EXPECT_EQ(choice.command_id, test.chosen);
    EXPECT_EQ(choice.on_delete_image, test.onDeleteImage);
}

// The margin itself counts: 1000 + 190 = 1190 is the first hit, while 40 gives 1040 and misses. In
// the keyboard case the cursor rests at 1900, beyond 1190, yet the answer is false because no
// click chose the entry. A dismissed menu gives command 0 and no hit.
INSTANTIATE_TEST_SUITE_P(
    Clicks, DeleteImageTest,
    ::testing::Values(DeleteCase{"ClickOnTheDeleteImage", 11025, true, -4, {0, 0}, true},
                      DeleteCase{"ClickAtTheMargin", 11025, true, 190, {0, 0}, true},
                      DeleteCase{"ClickOnTheText", 11025, true, 40, {0, 0}, false},
                      DeleteCase{"KeyboardWithTheMouseRestingFarRight", 11025, false, 0, {1900, 520}, false},
                      DeleteCase{"StandardEntryAtTheSamePlace", 40535, true, -4, {0, 0}, false},
                      DeleteCase{"Dismissed", 0, true, -4, {0, 0}, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(OwnerDrawnMenuTest, TheMenuIsMeasuredAtTheHostsDpiAndRecordedWithItsPictures) {
    // 144 dpi is one and a half times 96, so 190 becomes 285.
    m_host->set_dpi(144);
    EXPECT_EQ(m_host->toScreen(190), 285);
    const ItemList items = {
        Presence(40534, L"Available", false, com::ComPtr<OQ::IVexaPic>::Adopt(new TestPicture(21997))),
        Separator()};
    std::vector<SIZE> measured;
    win32::sim::PopupMenuScript script;
    // The sizes have to be read here, as the menu no longer exists when show_menu returns.
    // Capturing by reference works because the script runs within that call.
    script.whileOpen = [&measured](HMENU menu) {
        const auto snapshot = win32::sim::menu(menu);
        for (const auto& item : snapshot->items) {
            measured.push_back(item.measured);
        }
    };
    win32::sim::scriptPopupMenu(script);
    m_host->show_menu(POINT{10, 20}, items, 0);
    ASSERT_EQ(measured.size(), 2u);
    // The item's width of 200 scaled by 144 / 96.
    EXPECT_EQ(measured[0].cx, 300);
    // 21 x 1.5 = 31.5, which rounds up to 32.
    EXPECT_EQ(measured[0].cy, 32);  // the picture (13) and its margins (2 x 4): 21 at 96 dpi
    // 9 x 1.5 = 13.5, which gives 14; cutting off the fraction would give 13.
    EXPECT_EQ(measured[1].cy, 14);  // a separator's 9, rounded half up
    const auto shown = pluginutils::sim::shownOwnerDrawnMenus();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].owner, m_owner);
    EXPECT_EQ(shown[0].dpi, 144);
    ASSERT_EQ(shown[0].items.size(), 2u);
    EXPECT_EQ(shown[0].items[0].text, L"Available");
    EXPECT_EQ(shown[0].items[0].pictureId, 21997u);
    EXPECT_EQ(shown[0].items[0].pictureFile, L"Presence_SVG_Icon_Available_Tick.svg");
    EXPECT_TRUE(shown[0].items[1].separator);
    EXPECT_TRUE(win32::sim::menus().empty());  // the menu is gone with the showing
    // The record outlives the menu, and it holds the items' texts and pictures.
    EXPECT_EQ(pluginutils::sim::shownOwnerDrawnMenuCount(), 1u);
    ASSERT_TRUE(pluginutils::sim::lastShownOwnerDrawnMenu());
    EXPECT_EQ(pluginutils::sim::lastShownOwnerDrawnMenu()->items[0].text, L"Available");
}

TEST_F(OwnerDrawnMenuTest, ItAnswersMnemonicsAndMeasuresOnlyWhileItsMenuIsOpen) {
    const ItemList items = {Presence(40534, L"&Available", false), Separator(),
                            Presence(40523, L"E&xit", false)};
    LRESULT result = 0;
    bool whileOpen = false;
    win32::sim::PopupMenuScript script;
    script.whileOpen = [&](HMENU menu) {
        // Called directly, since the fixture's window passes on WM_MEASUREITEM alone. As with
        // WM_MENUCHAR, the character comes first and the menu's handle as the LPARAM.
        whileOpen = m_host->process_menuchar(L'x', reinterpret_cast<LPARAM>(menu), result);
    };
    win32::sim::scriptPopupMenu(script);
    m_host->show_menu(POINT{0, 0}, items, 0);
    EXPECT_TRUE(whileOpen);
    // The low word is the item's position and not its command: "E&xit" is at 2 because the
    // separator takes up position 1. MNC_EXECUTE in the high word tells the system to choose that
    // item.
    EXPECT_EQ(LOWORD(static_cast<DWORD>(result)), 2);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(result)), MNC_EXECUTE);
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_MENU;
    measure.itemID = 40534;
    measure.itemData = 1;
    // Command 40534 was in the menu just closed, so the refusal comes from the menu no longer
    // being open.
    EXPECT_FALSE(m_host->measure(0, reinterpret_cast<LPARAM>(&measure)));
}

TEST(TextItemBuilderTest, EachBuildStartsANewItem) {
    menu_v2::TextItemBuilder builder;
    const auto first = builder.command_id(40524).text(L"Add Custom Status...").text_font_size(10).build();
    // Built with no setters called since the first build. The checks on the first item come after
    // this, so they would also notice if both builds shared one item.
    const auto second = builder.build();
    EXPECT_EQ(first->command_id, 40524u);
    EXPECT_EQ(first->label(), L"Add Custom Status...");
    // Matches 10 points at 96 dpi: 10 x 96 / 72 = 13.3, cut to 13.
    EXPECT_EQ(first->height(), 13);
    EXPECT_EQ(second->command_id, 0u);
    EXPECT_FALSE(first->owner_drawn);
}

TEST(MenuStyleTest, ThePresenceStyleIsOneFixedStyle) {
    EXPECT_EQ(menu_v2::PresencePluginItem_style(), menu_v2::PresencePluginItem_style());
    // Without this check a function returning a default Style would pass the comparison above.
    EXPECT_FALSE(menu_v2::PresencePluginItem_style() == menu_v2::Style{});
}

}  // namespace
