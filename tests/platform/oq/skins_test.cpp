// Colour skins: the skin resource of each theme, loaded into the application object
// with no layout name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oq/sim.h"
#include "oq/skincolorutils.h"
#include "oq/vexaapp.h"
#include "testdialog.h"

namespace {

// Loads skin resources through the application object of the current session and checks which skin
// each module then has. A successful load replaces the module's skin and adds to a log, while a
// failed one changes neither. Skins are kept per module, apart from the layouts, and unloading a
// module drops both.
OQ::CVexaApp* App() { return OQ::CVexaApp::GetCurrentSession(); }

using SkinTest = OqDialogTest;

TEST_F(SkinTest, EachThemeNamesASkinResourceOfTheLibraryThatLoads) {
    const std::pair<SkinColorUtils::ThemeType, const wchar_t*> themes[] = {
        {SkinColorUtils::Default, L"SKIN_DEFAULT.XML"},
        {SkinColorUtils::Light, L"SKIN_LIGHT.XML"},
        {SkinColorUtils::Dark, L"SKIN_DARK.XML"},
        {SkinColorUtils::Distinct, L"SKIN_DISTINCT.XML"},
        {SkinColorUtils::HighContrast, L"SKIN_HIGHCONTRAST.XML"},
    };
    for (const auto& [theme, resource] : themes) {
        SkinColorUtils::SetCurrentTheme(theme);
        // The resource name depends on the current theme, so the theme has to be set before asking
        // for it.
        const std::wstring name = SkinColorUtils::GetCurrentThemeSkinRes();
        EXPECT_EQ(name, resource);
        EXPECT_TRUE(App()->LoadVexaResource(TestModule(), nullptr, name.c_str())) << resource;
        const auto skin = OQ::sim::currentSkin(TestModule());
        ASSERT_TRUE(skin.has_value());
        EXPECT_EQ(skin->resource, resource);
        EXPECT_EQ(skin->name, SkinColorUtils::GetThemeNameFromType(theme));
    }
    // The log keeps all five loads, although each skin replaced the one before it.
    EXPECT_EQ(OQ::sim::skinLoads().size(), 5u);
}

TEST_F(SkinTest, ASkinThatBreaksAnyRuleIsNotLoadedAndTheModuleKeepsItsSkin) {
    // This load succeeds so that the failures below have a skin they could spoil. The name is
    // recorded in capitals, however it was asked for.
    ASSERT_TRUE(App()->LoadVexaResource(TestModule(), nullptr, L"skin_test.xml"));  // any case of letters
    const wchar_t* invalid[] = {
        L"SKIN_BAD_CHILD.XML",  L"SKIN_BAD_NONAME.XML", L"SKIN_BAD_ATTRIBUTE.XML", L"SKIN_BAD_ROOT.XML",
        L"SKIN_BAD_NOTXML.XML", L"NO_SUCH_SKIN.XML",    L"LAYOUT_TEST.XML",        nullptr,
    };
    // The list covers faulty skins, a resource that doesn't exist, a layout in place of a skin,
    // and no name at all.
    for (const wchar_t* name : invalid) {
        EXPECT_FALSE(App()->LoadVexaResource(TestModule(), nullptr, name)) << (name ? name : L"null");
    }
    const auto skin = OQ::sim::currentSkin(TestModule());
    ASSERT_TRUE(skin.has_value());
    EXPECT_EQ(skin->resource, L"SKIN_TEST.XML");
    EXPECT_EQ(skin->name, L"Test");
    // Only the first load is logged; the eight refused ones leave no entry.
    EXPECT_EQ(OQ::sim::skinLoads().size(), 1u);
}

TEST_F(SkinTest, ASkinBelongsToItsModuleKeepsItsLayoutsAndGoesWhenTheModuleUnloads) {
    // The address stands in for a second module handle, one that has no resources.
    static char otherModuleImage = 0;
    const auto otherModule = reinterpret_cast<HINSTANCE>(&otherModuleImage);
    ASSERT_TRUE(App()->LoadVexaResource(TestModule(), nullptr, L"SKIN_DARK.XML"));
    EXPECT_FALSE(OQ::sim::currentSkin(otherModule).has_value());
    EXPECT_FALSE(App()->LoadVexaResource(otherModule, nullptr, L"SKIN_DARK.XML"));  // not its resource

    TestDialog dialog;
    EXPECT_NE(dialog.Create(), nullptr);  // the layout is still there
    // The layout alone is counted here; the skin loaded above has not added an entry.
    EXPECT_EQ(OQ::sim::loadedResources().size(), 1u);

    EXPECT_TRUE(App()->UnloadVexaResource(TestModule()));
    EXPECT_FALSE(OQ::sim::currentSkin(TestModule()).has_value());
    // The first unload left neither layout nor skin, so there is nothing for a second one to
    // remove.
    EXPECT_FALSE(App()->UnloadVexaResource(TestModule()));

    // The layout went with the unload above, so the module now has a skin and nothing else.
    ASSERT_TRUE(App()->LoadVexaResource(TestModule(), nullptr, L"SKIN_DARK.XML"));
    EXPECT_TRUE(App()->UnloadVexaResource(TestModule()));  // a skin alone counts as loaded
    OQ::sim::reset();
    EXPECT_TRUE(OQ::sim::skinLoads().empty());
}

}  // namespace
