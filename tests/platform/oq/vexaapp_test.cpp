// The application object: layout resources loaded per module, dialogs by template id,
// the keyboard focus and the numbered values.

#include "oq/vexaapp.h"

#include <gtest/gtest.h>

#include <vector>

#include "oq/sim.h"
#include "testdialog.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

// Fetched anew on each use, so no test holds on to the application object across a reset.
OQ::CVexaApp* App() { return OQ::CVexaApp::GetCurrentSession(); }

using VexaAppTest = OqDialogTest;

// Loading is all or nothing. A refused file must also leave no template behind, so each case then
// tries to make a dialog from the template that a partial read would have registered. The layout
// loaded before the test must still give its dialog at the end.
TEST_F(VexaAppTest, ALayoutThatBreaksAnyRuleIsNotLoadedAndLeavesTheLoadedOnesAlone) {
    struct Case {
        const wchar_t* name;
        UINT templateInIt;  // a template that the file would give if it were read in part
    };
    const Case invalid[] = {
        {L"LAYOUT_BAD_NOTXML.XML", 30101},    {L"LAYOUT_BAD_ROOT.XML", 30102},
        {L"LAYOUT_BAD_RECT.XML", 30103},      {L"LAYOUT_BAD_RECTORDER.XML", 30104},
        {L"LAYOUT_BAD_DUPLICATE.XML", 30105}, {L"LAYOUT_BAD_ATTRIBUTE.XML", 30108},
        {L"LAYOUT_BAD_ELEMENT.XML", 30109},   {L"LAYOUT_BAD_NUMBER.XML", 0x7540},
        {L"LAYOUT_BAD_NONUMBER.XML", 0},      {L"LAYOUT_BAD_VISIBLE.XML", 30111},
        {L"LAYOUT_BAD_ID.XML", 30112},        {L"LAYOUT_BAD_LAYOUTCODE.XML", 30113},
        {L"LAYOUT_BAD_FONT.XML", 30114},      {L"LAYOUT_BAD_NATIVE.XML", 30115},
        {L"NO_SUCH_LAYOUT.XML", 0},           {L"STRINGS_EN.XML", 0},
    };
    for (const Case& c : invalid) {
        EXPECT_FALSE(App()->LoadVexaResource(TestModule(), c.name, 0)) << c.name;
        TestDialog dialog;
        EXPECT_EQ(dialog.Create(c.templateInIt), nullptr) << c.name;
    }
    TestDialog dialog;
    EXPECT_NE(dialog.Create(), nullptr);
}

// The lower-case name must find the same resource that other tests load in capitals. A null name
// is refused and does not disturb the layout just loaded.
TEST_F(VexaAppTest, ResourceNamesAreFoundWithoutRegardToCase) {
    OQ::sim::reset();
    EXPECT_TRUE(App()->LoadVexaResource(TestModule(), L"layout_test.xml", 7));
    EXPECT_FALSE(App()->LoadVexaResource(TestModule(), nullptr, 0));
    TestDialog dialog;
    EXPECT_NE(dialog.Create(), nullptr);
}

// The resource is listed under its name in capitals although it was asked for in lower case.
// Loading the same one again replaces the entry, so the list stays at one and takes the new
// option.
TEST_F(VexaAppTest, TheLoadOptionIsKeptAsTheCallerGaveIt) {
    OQ::sim::reset();
    // Passing this through a 32-bit type would leave 0x56789ABC, and the comparison below would
    // fail.
    const auto option = static_cast<LONG_PTR>(0x123456789ABCLL);  // a value wider than 32 bits
    ASSERT_TRUE(App()->LoadVexaResource(TestModule(), L"layout_test.xml", option));
    std::vector<OQ::sim::LoadedResource> loaded = OQ::sim::loadedResources();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].module, TestModule());
    EXPECT_EQ(loaded[0].name, L"LAYOUT_TEST.XML");
    EXPECT_EQ(loaded[0].option, option);

    ASSERT_TRUE(App()->LoadVexaResource(TestModule(), L"LAYOUT_TEST.XML", -1));  // loaded again: replaced
    loaded = OQ::sim::loadedResources();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].option, -1);

    App()->UnloadVexaResource(TestModule());
    EXPECT_TRUE(OQ::sim::loadedResources().empty());
}

// A template belongs to the module whose layout holds it. An unknown template, a known one asked
// of another module, and a missing dialog object all fail before a message is sent or a native
// window is made.
TEST_F(VexaAppTest, DialogsComeOnlyFromTemplatesOfTheirModulesLoadedLayouts) {
    // The address of a static object serves as a module handle that cannot equal the test
    // module's.
    static char otherModuleImage = 0;
    const auto otherModule = reinterpret_cast<HINSTANCE>(&otherModuleImage);
    TestDialog dialog;
    EXPECT_EQ(App()->CreateVexaDialog(TestModule(), 39999, nullptr, &dialog), nullptr);
    EXPECT_EQ(App()->CreateVexaDialog(otherModule, kTestDialogTemplate, nullptr, &dialog), nullptr);
    EXPECT_EQ(App()->CreateVexaDialog(TestModule(), kTestDialogTemplate, nullptr, nullptr), nullptr);
    EXPECT_TRUE(dialog.seen.empty());
    EXPECT_TRUE(win32::sim::windows().empty());

    // Unloading succeeds once; the second call finds nothing to unload. After that the template is
    // gone for new dialogs.
    EXPECT_TRUE(App()->UnloadVexaResource(TestModule()));
    EXPECT_FALSE(App()->UnloadVexaResource(TestModule()));
    EXPECT_EQ(dialog.Create(), nullptr);
}

// Layouts are needed only while a dialog is being made: afterwards its window and elements live on
// without the layout they came from.
TEST_F(VexaAppTest, UnloadingKeepsTheDialogsMadeAlready) {
    TestDialog dialog;
    const HVEXAWND window = dialog.Create();
    App()->UnloadVexaResource(TestModule());
    EXPECT_EQ(vexaGetHWND(window), dialog.m_hWnd);
    EXPECT_NE(vexaGetDlgItem(window, 30010), nullptr);
}

// The focus is never left on a dead window. Destroying the dialog clears it although the focus was
// on an element and not on the dialog itself.
TEST_F(VexaAppTest, FocusIsOnALiveLibraryWindowOrNone) {
    TestDialog dialog;
    const HVEXAWND window = dialog.Create();
    const HVEXAWND button = vexaGetDlgItem(window, 30010);
    EXPECT_EQ(App()->GetFocus(), nullptr);

    EXPECT_TRUE(App()->SetFocus(button, 0));
    EXPECT_EQ(App()->GetFocus(), button);
    // A handle the library does not know is refused, and the previous focus stays. Null, by
    // contrast, is a valid request that clears it.
    EXPECT_FALSE(App()->SetFocus(reinterpret_cast<HVEXAWND>(0x7777)));
    EXPECT_EQ(App()->GetFocus(), button);

    EXPECT_TRUE(App()->SetFocus(nullptr));
    EXPECT_EQ(App()->GetFocus(), nullptr);

    App()->SetFocus(button);
    DestroyWindow(dialog.m_hWnd);
    EXPECT_EQ(App()->GetFocus(), nullptr);
}

// A value that was never written reads as 0, and the full 32 bits are kept, so 0xFFFFFFFF is an
// ordinary value and not an error mark. A reset brings back the zeros.
TEST_F(VexaAppTest, NumberedValuesStartAtZeroAndKeepWhatIsWritten) {
    EXPECT_EQ(App()->GetAppValue(OQ::CVexaApp::HighContrastValue), 0u);
    App()->SetAppValue(OQ::CVexaApp::HighContrastValue, 1);
    App()->SetAppValue(20, 0xFFFFFFFFu);
    EXPECT_EQ(App()->GetAppValue(OQ::CVexaApp::HighContrastValue), 1u);
    EXPECT_EQ(App()->GetAppValue(20), 0xFFFFFFFFu);
    OQ::sim::reset();
    EXPECT_EQ(App()->GetAppValue(OQ::CVexaApp::HighContrastValue), 0u);
}

}  // namespace
