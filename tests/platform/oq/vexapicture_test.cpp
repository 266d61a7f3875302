/*
 * Checks how pictures named in a layout are looked up. Loading a layout makes its pictures
 * available by module and id, and unloading the module's resource takes them away again. A lookup
 * that finds nothing gives an empty pointer. The object returned is reference counted and carries
 * the DPI it was asked for.
 */
#include "oq/vexapic.h"

#include <gtest/gtest.h>

#include <string>

#include "oq/sim.h"
#include "oq/vexaapp.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"

namespace {

OQ::CVexaApp* App() { return OQ::CVexaApp::GetCurrentSession(); }

class VexaPictureTest : public SimDesktopTest {};

TEST_F(VexaPictureTest, APictureOfALoadedLayoutKnowsItsFileAndDpi) {
    ASSERT_TRUE(App()->LoadVexaResource(TestModule(), L"layout_pictures.xml", 0));
    const com::ComPtr<OQ::IVexaPic> picture = App()->GetVexaPicture(TestModule(), 21996, 144);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetPictureId(), 21996u);
    EXPECT_EQ(std::wstring(picture->GetFileName()), L"Presence_SVG_Icon_Available.svg");
    EXPECT_EQ(picture->GetDpi(), 144u);
    // The temporary reference lives until the end of the expression, so the name is copied into
    // the string while the picture is still held.
    EXPECT_EQ(std::wstring(App()->GetVexaPicture(TestModule(), 30201, 96)->GetFileName()),
              L"Tray_Icon_Exit.svg");
    // An id without a picture and a null module both give an empty pointer.
    EXPECT_FALSE(App()->GetVexaPicture(TestModule(), 22005, 96));
    EXPECT_FALSE(App()->GetVexaPicture(nullptr, 21996, 96));
}

TEST_F(VexaPictureTest, OnlyLoadedLayoutsHavePictures) {
    EXPECT_FALSE(App()->GetVexaPicture(TestModule(), 21996, 96));
    ASSERT_TRUE(App()->LoadVexaResource(TestModule(), L"layout_pictures.xml", 0));
    App()->UnloadVexaResource(TestModule());
    EXPECT_FALSE(App()->GetVexaPicture(TestModule(), 21996, 96));
}

TEST_F(VexaPictureTest, ABadPictureMakesTheWholeLayoutInvalid) {
    for (const wchar_t* name : {L"layout_bad_picture_duplicate.xml", L"layout_bad_picture_file.xml",
                                L"layout_bad_picture_nested.xml"}) {
        // One faulty picture, be it duplicated, nested or with a bad file, makes the load fail as
        // a whole.
        EXPECT_FALSE(App()->LoadVexaResource(TestModule(), name, 0)) << name;
    }
}

TEST_F(VexaPictureTest, ThePictureIsACountedObject) {
    ASSERT_TRUE(App()->LoadVexaResource(TestModule(), L"layout_pictures.xml", 0));
    com::ComPtr<OQ::IVexaPic> picture = App()->GetVexaPicture(TestModule(), 21996, 96);
    const com::ComPtr<OQ::IVexaPic> second = picture;
    picture.Reset();
    EXPECT_EQ(second->GetPictureId(), 21996u);  // still held by the second reference
    EXPECT_TRUE(second.As<IUnknown>());
}

}  // namespace
