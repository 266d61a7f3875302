// The picture of the simulated desktop: every text reads back as it was drawn, each item
// stands at its rectangle with its kind and state, and the desktop's own parts are placed
// where a user sees them.

#include "desktoppicture.h"

#include <gtest/gtest.h>

#include "desktoplayout.h"
#include "svgreader.h"
#include "svgwriter.h"

namespace quelvosimtest {
namespace {

// Checks the drawing of the simulated desktop in two ways. The picture tests build a tree of
// PictureItem by hand, draw it with DrawDesktopPicture and read the result back with ReadPicture,
// so writer and reader are tested against each other and no SVG text is compared directly. The
// other tests call the wrapping, layout and number functions on their own and compare the results
// with worked figures. Items made by Element carry the id that FindDrawn looks for and are drawn
// with the class "element".
PictureItem Element(std::string kind, unsigned id, PictureRect rect, std::string text) {
    PictureItem item = MakePictureItem(std::move(kind), rect, std::move(text));
    item.element = true;
    item.id = id;
    return item;
}

TEST(DesktopPictureTest, EveryTextReadsBackAsItWasGiven) {
    struct Case {
        std::string given;
        std::string read;
    };
    // Markup characters must come back literally: "&amp;" stays five characters and is not decoded
    // to "&". What XML cannot hold becomes U+FFFD, the bytes EF BF BD. The control character 07
    // gives one, the stray bytes FF and FE give one each, and ED A0 80, an encoded surrogate,
    // gives three, because each of its bytes is replaced separately.
    const Case cases[] = {
        {"a < b > c", "a < b > c"},
        {"Tom & Jerry &amp;", "Tom & Jerry &amp;"},
        {"\"double\" and 'single'", "\"double\" and 'single'"},
        {"Grüße — 日本語 ✓ 😀", "Grüße — 日本語 ✓ 😀"},
        {"]]> <![CDATA[", "]]> <![CDATA["},
        {"bell\x07 and \xff\xfe broken", "bell\xEF\xBF\xBD and \xEF\xBF\xBD\xEF\xBF\xBD broken"},
        {"\xED\xA0\x80 surrogate", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD surrogate"},
    };
    for (const Case& c : cases) {
        PictureItem button = Element("pushbutton", 7, {0, 0, 400, 30}, c.given);
        button.hint = c.given;
        PictureItem picture = Element("static", 8, {0, 40, 400, 90}, "");
        // The static has no text of its own, so its label is what must be read back as its text
        // below.
        picture.label = c.given;
        PictureItem window = MakePictureItem("window", {0, 0, 400, 100}, c.given);
        // The list copies both items into the window, so their hint and label have to be set
        // before this line.
        window.children = {button, picture};
        bool wellFormed = false;
        const std::vector<DrawnItem> drawn =
            ReadPicture(DrawDesktopPicture({0, 0, 400, 100}, {window}), &wellFormed);
        // Asserted first, since texts read from a malformed picture would prove nothing.
        ASSERT_TRUE(wellFormed) << c.given;
        ASSERT_EQ(drawn.size(), 1u) << c.given;
        EXPECT_EQ(drawn[0].text, c.read);
        ASSERT_EQ(drawn[0].children.size(), 2u) << c.given;
        EXPECT_EQ(drawn[0].children[0].text, c.read);
        // A hint is read back as the title, a separate path from the text, so it needs its own
        // check with the same characters.
        EXPECT_EQ(drawn[0].children[0].title, c.read);
        EXPECT_EQ(drawn[0].children[1].text, c.read);
    }
}

// A window with the elements of its tree: each at its rectangle, the states as classes, an
// empty edit with its hint, a password as the bullets it shows, a picture by its label.
TEST(DesktopPictureTest, EachItemIsDrawnAtItsRectangleWithItsKindAndState) {
    PictureItem signIn = Element("pushbutton", 20073, {810, 600, 1110, 640}, "Sign In");
    signIn.enabled = false;
    PictureItem user = Element("edit", 20092, {810, 537, 1110, 577}, "");
    user.hint = "Username";
    PictureItem password = Element("passwordedit", 20094, {810, 580, 1110, 620}, "\u25CF\u25CF\u25CF");
    PictureItem logo = Element("static", 22326, {778, 209, 794, 225}, "");
    logo.label = "picture 21996";
    PictureItem remember = Element("radiobutton", 21000, {810, 650, 1000, 670}, "Remember me");
    remember.checked = true;
    PictureItem holder = Element("window", 20016, {798, 271, 1122, 846}, "");
    holder.children = {user, password, signIn, remember};
    PictureItem window = MakePictureItem("window", {770, 202, 1150, 837});
    window.hint = "Korvath Quelvo";
    window.children = {logo, holder};

    const std::vector<DrawnItem> drawn = ReadPicture(DrawDesktopPicture({0, 0, 1920, 1080}, {window}));
    const DrawnItem button = FindDrawn(drawn, "pushbutton", "20073");
    // FindDrawn reports a missing item as one with an empty kind; stopping here keeps the checks
    // below from comparing blank fields.
    ASSERT_FALSE(button.kind.empty());
    EXPECT_EQ(button.text, "Sign In");
    EXPECT_TRUE(HasClass(button, "disabled")) << button.classes;
    EXPECT_TRUE(HasClass(button, "element")) << button.classes;
    // The item holds left, top, right and bottom, the drawing x, y, width and height: 1110 - 810 =
    // 300 wide and 640 - 600 = 40 high.
    EXPECT_EQ((std::vector<std::string>{button.x, button.y, button.width, button.height}),
              (std::vector<std::string>{"810", "600", "300", "40"}));
    const DrawnItem edit = FindDrawn(drawn, "edit", "20092");
    ASSERT_FALSE(edit.kind.empty());
    EXPECT_EQ(edit.text, "Username");  // the hint, in the empty edit
    EXPECT_EQ(edit.title, "Username");
    EXPECT_EQ(FindDrawn(drawn, "passwordedit", "20094").text, "\u25CF\u25CF\u25CF");
    const DrawnItem picture = FindDrawn(drawn, "static", "22326");
    EXPECT_EQ(picture.text, "picture 21996");
    EXPECT_TRUE(HasClass(picture, "picture")) << picture.classes;
    // Without an id the search goes by kind alone, which is enough because the tree has one radio
    // button.
    EXPECT_TRUE(HasClass(FindDrawn(drawn, "radiobutton"), "checked"));
    EXPECT_FALSE(HasClass(FindDrawn(drawn, "passwordedit"), "disabled"));
    // The tree's nesting stays: the screen's controls are drawn inside its holder.
    EXPECT_EQ(FindDrawn(drawn[0].children, "window", "20016").children.size(), 4u);
    // A window's hint becomes its title only. Unlike the empty edit above, the window without text
    // does not show its hint as text.
    EXPECT_EQ(drawn[0].title, "Korvath Quelvo");
    EXPECT_EQ(drawn[0].text, "");
}

TEST(DesktopPictureTest, LongTextsBreakAtBlanksToFitTheirWidth) {
    // The blank at a break is replaced by the line break. "username and" still fits into 120, but
    // adding "password" would not, so a third line starts.
    EXPECT_EQ(WrapPictureText("Enter your username and password", 120), "Enter your\nusername and\npassword");
    EXPECT_EQ(WrapPictureText("short", 120), "short");
    EXPECT_EQ(WrapPictureText("first line\nsecond", 400), "first line\nsecond");
    // A word wider than the width is left whole on its own line; breaks come only at blanks.
    EXPECT_EQ(WrapPictureText("averyveryverylongword x", 40), "averyveryverylongword\nx");
    // "Grüße aus" is 9 characters but 11 bytes in UTF-8, so counting bytes would make the line
    // seem longer than it is.
    EXPECT_EQ(WrapPictureText("Grüße aus Köln", 70), "Grüße aus\nKöln");  // characters, not bytes
    EXPECT_EQ(PictureLineCount("a\nb\nc"), 3u);
}

TEST(DesktopLayoutTest, AnElementStandsAtItsNativeWindowScaledToTheTreesDpi) {
    const RECT native{100, 50, 700, 950};
    const VEXARECTF element{10, 20, 110, 60};
    // A DPI of 0 counts as 96, so nothing is scaled: 100 + 10 = 110 and 50 + 20 = 70.
    const PictureRect at96 = ElementScreenRect(native, element, 0);
    EXPECT_EQ((std::vector<double>{at96.left, at96.top, at96.right, at96.bottom}),
              (std::vector<double>{110, 70, 210, 110}));
    // At 144 the factor is 144 / 96 = 1.5. It applies to the element's offsets, not to the native
    // window's origin: left is 100 + 10 * 1.5 = 115, right is 100 + 110 * 1.5 = 265.
    const PictureRect at144 = ElementScreenRect(native, element, 144);
    EXPECT_EQ((std::vector<double>{at144.left, at144.top, at144.right, at144.bottom}),
              (std::vector<double>{115, 80, 265, 140}));
}

TEST(DesktopLayoutTest, TheTaskBarStandsWhereTheWorkAreaLeavesRoom) {
    struct Case {
        const char* name;
        RECT work;
        std::vector<double> strip;
    };
    // The strip is the part of the monitor that the work area leaves out, on whichever side that
    // is. In the last case the work area covers the whole monitor, and the strip falls back to 40
    // units at the bottom: 1080 - 40 = 1040.
    const Case cases[] = {
        {"bottom", {0, 0, 1920, 1040}, {0, 1040, 1920, 1080}},
        {"top", {0, 48, 1920, 1080}, {0, 0, 1920, 48}},
        {"left", {60, 0, 1920, 1080}, {0, 0, 60, 1080}},
        {"right", {0, 0, 1860, 1080}, {1860, 0, 1920, 1080}},
        {"none", {0, 0, 1920, 1080}, {0, 1040, 1920, 1080}},
    };
    for (const Case& c : cases) {
        const PictureRect strip = TaskbarStrip({{0, 0, 1920, 1080}, c.work, 96, true});
        EXPECT_EQ((std::vector<double>{strip.left, strip.top, strip.right, strip.bottom}), c.strip) << c.name;
    }
}

TEST(DesktopLayoutTest, AMessageBoxIsCentredWithItsButtonsInARowAtItsBottomRight) {
    const PictureItem box = MessageBoxPicture("Reset Quelvo", "Are you sure?", "If you reset ...",
                                              {{8, "Reset"}, {2, "Close"}}, {0, 0, 1000, 800});
    EXPECT_EQ(box.kind, "messagebox");
    EXPECT_EQ(box.text, "Reset Quelvo");
    // The middle of the 1000 by 800 area is 500, 400. Checking the centre rather than the edges
    // keeps the test independent of the box's size.
    EXPECT_DOUBLE_EQ((box.rect.left + box.rect.right) / 2, 500);
    EXPECT_DOUBLE_EQ((box.rect.top + box.rect.bottom) / 2, 400);
    // The children come in a fixed order: the two texts first, then the buttons as they were
    // given.
    ASSERT_EQ(box.children.size(), 4u);
    EXPECT_EQ(box.children[0].text, "Are you sure?");
    EXPECT_EQ(box.children[1].text, "If you reset ...");
    const PictureItem& reset = box.children[2];
    const PictureItem& close = box.children[3];
    EXPECT_EQ(reset.id, 8u);
    EXPECT_EQ(close.text, "Close");
    EXPECT_LT(reset.rect.right, close.rect.left);
    // The last button given is the one that touches the margins; earlier ones stand to its left.
    EXPECT_DOUBLE_EQ(close.rect.right, box.rect.right - kPictureMargin);
    EXPECT_DOUBLE_EQ(close.rect.bottom, box.rect.bottom - kPictureMargin);
    EXPECT_GT(reset.rect.top, box.children[1].rect.bottom);
}

TEST(SvgWriterTest, NumbersAreWrittenInTheirShortestDecimalForm) {
    EXPECT_EQ(SvgNumber(12), "12");
    EXPECT_EQ(SvgNumber(866.5), "866.5");
    // At most two decimals are kept, and the half is rounded up here: 0.125 is exact in binary, so
    // this pins 0.13 against 0.12.
    EXPECT_EQ(SvgNumber(0.125), "0.13");
    // Rounding leaves a negative zero, which must be written without its sign.
    EXPECT_EQ(SvgNumber(-0.001), "0");
    EXPECT_EQ(SvgNumber(-3.5), "-3.5");
}

}  // namespace
}  // namespace quelvosimtest
