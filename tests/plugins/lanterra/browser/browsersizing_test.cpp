// The browser's size from what the engine reports, at a DPI, and the zoom's range.

#include "browser/browsersizing.h"

#include <gtest/gtest.h>

namespace {

TEST(BrowserSizing, ASideOfTwoHundredOrLessTakesTheDefault) {
    struct Case {
        int width, height, dpi;
        BrowserSize size;
    };
    const Case cases[] = {
        {0, 0, 96, {400, 600}},     {0, 0, 144, {600, 900}},    {300, 100, 96, {300, 450}},
        {201, 201, 96, {201, 201}}, {200, 500, 96, {400, 500}}, {0, 0, 0, {400, 600}},
        {333, 0, 120, {416, 623}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaledBrowserSize(ContentSizeFor(c.width, c.height), c.dpi), c.size)
            << c.width << "x" << c.height << " at " << c.dpi;
    }
}

TEST(BrowserSizing, TheZoomRangeAndItsWriteBack) {
    for (const unsigned int zoom : {49u, 1001u, 0u}) {
        EXPECT_FALSE(IsZoomInRange(zoom)) << zoom;
    }
    for (const unsigned int zoom : {50u, 1000u, 100u}) {
        EXPECT_TRUE(IsZoomInRange(zoom)) << zoom;
    }
    EXPECT_FALSE(IsZoomWrittenBack(25));
    EXPECT_TRUE(IsZoomWrittenBack(26));
}

TEST(BrowserSizing, TheZoomFollowsTheDpiAgainstTheOneBefore) {
    EXPECT_EQ(RescaledZoom(150, 144, 96), 225u);
    EXPECT_EQ(RescaledZoom(150, 144, 0), 225u);
    EXPECT_EQ(RescaledZoom(100, 120, 144), 83u);
    EXPECT_EQ(RescaledZoom(4000000000u, 65535, 96), 4294967295u);
}

}  // namespace
