// The cropped image control keeps the last photo it was given.

#include "oq/vexacroppedimage.h"

#include <gtest/gtest.h>

#include <vector>

#include "oq/sim.h"
#include "testdialog.h"

namespace {

using CroppedImageTest = OqDialogTest;

TEST_F(CroppedImageTest, TheLastPhotoWithBytesIsKept) {
    TestDialog dialog;
    const HVEXAWND holder = vexaGetDlgItem(dialog.Create(), 30021);
    OQ::VexaCroppedImage image(true);
    EXPECT_TRUE(image.IsCropped());
    ASSERT_TRUE(image.SubclassWindow(holder));
    const std::vector<unsigned char> photo{0x89, 'P', 'N', 'G'};
    image.setImage(photo.data(), photo.size(), 1, 128);
    image.setImage(nullptr, 4, 2, 128);       // no bytes: nothing changes
    image.setImage(photo.data(), 0, 2, 128);  // no count: nothing changes
    const auto kept = OQ::sim::elements(holder).at(0).image;
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, (OQ::sim::ElementSnapshot::Image{photo, 1, 128}));
    EXPECT_TRUE(OQ::sim::elements(holder).at(0).subclassed);
}

TEST_F(CroppedImageTest, WithoutAWindowNothingIsKept) {
    OQ::VexaCroppedImage image(false);
    const unsigned char byte = 1;
    image.setImage(&byte, 1, 1, 128);
    EXPECT_EQ(image.m_hVexaWnd, nullptr);
}

TEST_F(CroppedImageTest, TheControlLetsGoOfItsWindowWhenItGoes) {
    TestDialog dialog;
    const HVEXAWND holder = vexaGetDlgItem(dialog.Create(), 30021);
    {
        OQ::VexaCroppedImage image(true);
        ASSERT_TRUE(image.SubclassWindow(holder));
    }
    EXPECT_FALSE(OQ::sim::elements(holder).at(0).subclassed);
    // A second control subclasses it afresh; a control with a window takes no other.
    OQ::VexaCroppedImage image(true);
    ASSERT_TRUE(image.SubclassWindow(holder));
    EXPECT_FALSE(image.SubclassWindow(vexaGetDlgItem(dialog.m_hVexaWnd, 30022)));
}

}  // namespace
