// "UpdateSizeCmd" over a hub window of its own: the areas' sizes it stores and the
// window's size that follows from the minimum.

#include "hubscreen/updatesizecmd.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/globalconstants.h"
#include "host/quelvoselectioncontextstruct.h"

namespace {

// A hub window whose minimum is the width of the main area plus the side area plus 480
// (the wide layout's rule) by the main area's height, in pixels at 96 dpi.
class FakeHubWindow final : public IHubWindowSizing {
public:
    // Whatever is not MainArea lands in side. A case that expects side unchanged for area 2
    // therefore also shows that the command drops an unknown area before it gets here.
    void SetAreaSize(Area area, SIZE size) override { (area == MainArea ? main : side) = size; }
    // With the starting areas the minimum is 300 + 0 + 480 = 780 wide and 580 high, below the last
    // size of 1100 x 720 on both axes.
    int GetMinTrackWidth() const override { return main.cx + side.cx + 480; }
    int GetMinTrackHeight() const override { return main.cy; }
    SIZE GetLastSize() const override { return last; }
    bool IsResizedByUser() const override { return resizedByUser; }
    void ClearResizedByUser() override { resizedByUser = false; }
    // The request is only recorded. The last size stays as it was, so a test compares what was
    // asked for and not a result.
    void ResizeWindow(int width, int height) override { resized.push_back(SIZE{width, height}); }

    SIZE main{300, 580};
    SIZE side{0, 0};
    SIZE last{1100, 720};
    bool resizedByUser = false;
    std::vector<SIZE> resized;
};

// The texts are those of the command's properties. A null pointer stands for a property that is
// not set at all.
struct Arguments {
    const wchar_t* areaType;
    const wchar_t* width;
    const wchar_t* height;
};

void Execute(UpdateSizeCmd& command, const Arguments& arguments) {
    auto context = std::make_shared<QuelvoSelectionContextStruct>();
    for (const auto& [name, value] : {std::pair{CommandArguments::area_type, arguments.areaType},
                                      std::pair{CommandArguments::logical_width, arguments.width},
                                      std::pair{CommandArguments::logical_height, arguments.height}}) {
        // Skipping null keeps the property out of the context, so that the command meets a missing
        // value and not an empty text.
        if (value != nullptr) {
            context->SetProperty(name, value);
        }
    }
    command.execute(context);
}

// SIZE has no comparison operator, and as text a failed check prints both sizes readably.
std::string Text(SIZE size) { return std::to_string(size.cx) + "x" + std::to_string(size.cy); }

TEST(UpdateSizeCmd, StoresTheAreaAndFollowsTheMinimum) {
    struct Case {
        const char* name;
        Arguments arguments;
        bool resizedByUser;
        SIZE main;
        SIZE side;
        // No value means that the command must not ask for a resize at all.
        std::optional<SIZE> resized;
        bool resizedByUserAfter;
    };
    // Each axis takes the larger of the minimum and the last size. Main 800 x 700 gives 800 + 0 +
    // 480 = 1280, above 1100, while 700 stays below 720: 1280 x 720. Side 900 gives 300 + 900 +
    // 480 = 1680. The clamped width gives 32767 + 480 = 33247. A missing area type reads as 0,
    // which is the main area.
    const Case cases[] = {
        {"the main area grows the window",
         {L"0", L"800", L"700"},
         true,
         {800, 700},
         {0, 0},
         SIZE{1280, 720},
         false},
        {"the side area grows the window",
         {L"1", L"900", L"10"},
         false,
         {300, 580},
         {900, 10},
         SIZE{1680, 720},
         false},
        {"a side area of width 0 is stored and nothing more",
         {L"1", L"0", L"900"},
         false,
         {300, 580},
         {0, 900},
         std::nullopt,
         false},
        {"another area stores nothing; the window gets its last size again",
         {L"2", L"900", L"900"},
         false,
         {300, 580},
         {0, 0},
         SIZE{1100, 720},
         false},
        {"a window sized by the user is not shrunk back",
         {L"0", L"200", L"400"},
         true,
         {200, 400},
         {0, 0},
         std::nullopt,
         true},
        {"a window that the user did not size gets its last size again",
         {L"0", L"200", L"400"},
         false,
         {200, 400},
         {0, 0},
         SIZE{1100, 720},
         false},
        {"missing and wrong numbers read as 0",
         {nullptr, L"wide", L"12px"},
         false,
         {0, 0},
         {0, 0},
         SIZE{1100, 720},
         false},
        {"overflowing numbers stay within 16 bits",
         {L"0", L"2147483647", L"-2147483648"},
         false,
         {32767, -32768},
         {0, 0},
         SIZE{33247, 720},
         false},
        {"numbers beyond 32 bits read as 0",
         {L"0", L"99999999999", L"4294967296"},
         false,
         {0, 0},
         {0, 0},
         SIZE{1100, 720},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHubWindow window;
        // The flag is set before the command runs because it decides whether a minimum below the
        // last size leads to a resize.
        window.resizedByUser = c.resizedByUser;
        UpdateSizeCmd command(window);
        Execute(command, c.arguments);
        EXPECT_EQ(Text(window.main), Text(c.main));
        EXPECT_EQ(Text(window.side), Text(c.side));
        // The count is asserted, not just expected, because the next check reads the first
        // element.
        ASSERT_EQ(window.resized.size(), c.resized ? 1u : 0u);
        if (c.resized) {
            EXPECT_EQ(Text(window.resized[0]), Text(*c.resized));
        }
        EXPECT_EQ(window.resizedByUser, c.resizedByUserAfter);
    }
}

// A last size of 0 (none recorded yet) is not applied.
TEST(UpdateSizeCmd, AMinimumAboveNoRecordedSizeGrowsTheWindow) {
    FakeHubWindow window;
    window.last = SIZE{0, 0};
    window.main = SIZE{0, 0};
    window.side = SIZE{0, 0};
    UpdateSizeCmd command(window);
    // A null context must be accepted. Both areas are 0 beforehand, so the minimum is 480 x 0 even
    // if zeros are stored.
    command.execute(nullptr);
    ASSERT_EQ(window.resized.size(), 1u);  // the minimum 480 x 0 is above 0 x 0
    EXPECT_EQ(Text(window.resized[0]), "480x0");
    EXPECT_EQ(command.getName(), "UpdateSizeCmd");
    EXPECT_TRUE(command.isEnabled());
}

}  // namespace
