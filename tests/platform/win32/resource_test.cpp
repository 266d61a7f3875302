/*
 * Checks how resources embedded in tables are registered for a module, found by name and type, and
 * read. The path to the bytes is FindResourceW, LoadResource and LockResource, with SizeofResource
 * for the length, and the helper Bytes runs the last three in one step. The fixture registers
 * kTable before each test and takes both tables away afterwards, because registrations are kept
 * outside the fixture and would reach the next test. The later tests cover two tables on one
 * module and the generation number that tells whether registrations changed.
 */
#include "win32/resource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "win32/resourceregistration.h"

namespace {

const unsigned char kText[] = {'a', 'b', 'c'};
const unsigned char kPicture[] = {0x00, 0x01, 0xFE, 0xFF};

// Both entries share a name and differ in type, so a search by name alone would give the wrong
// bytes for one of them.
const win32::EmbeddedResource kTable[] = {
    {L"XML", L"FIRST.XML", kText, sizeof kText},
    {L"PNG", L"FIRST.XML", kPicture, sizeof kPicture},
};

// Repeats the name and type of an entry in kTable with other bytes, which shows which table wins,
// and adds a name that is found here only.
const win32::EmbeddedResource kLaterTable[] = {
    {L"XML", L"FIRST.XML", kPicture, sizeof kPicture},
    {L"XML", L"LATER.XML", kPicture, sizeof kPicture},
};

// Module handles are load addresses; two distinct addresses stand for two modules.
char g_moduleImage = 0;
char g_otherModuleImage = 0;
// The addresses serve as identities; the handle is not used to read an image.
const HMODULE kModule = reinterpret_cast<HMODULE>(&g_moduleImage);
const HMODULE kOtherModule = reinterpret_cast<HMODULE>(&g_otherModuleImage);

std::vector<unsigned char> Bytes(HMODULE module, HRSRC resource) {
    // A failed load gives null, and locking null gives null again, so one check below covers both
    // steps.
    const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(module, resource)));
    if (data == nullptr) {
        return {};
    }
    // The length comes from the table and not from a terminator, as the data may hold zero bytes.
    return {data, data + SizeofResource(module, resource)};
}

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override { win32::RegisterModuleResources(kModule, kTable); }
    void TearDown() override {
        win32::UnregisterModuleResources(kModule, kTable);
        // Most tests never register this table; taking away one that is not there changes nothing.
        win32::UnregisterModuleResources(kModule, kLaterTable);
    }
};

TEST_F(ResourceTest, FindsByNameAndTypeIgnoringCase) {
    const HRSRC text = FindResourceW(kModule, L"FIRST.XML", L"XML");
    ASSERT_NE(text, nullptr);
    // The same handle comes back for the other spelling, not just an equal resource.
    EXPECT_EQ(FindResourceW(kModule, L"first.Xml", L"xml"), text);
    EXPECT_EQ(Bytes(kModule, text), (std::vector<unsigned char>{'a', 'b', 'c'}));

    const HRSRC picture = FindResourceW(kModule, L"FIRST.XML", L"PNG");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture, text);
    EXPECT_EQ(SizeofResource(kModule, picture), 4u);
    EXPECT_EQ(Bytes(kModule, picture), (std::vector<unsigned char>{0x00, 0x01, 0xFE, 0xFF}));
}

TEST_F(ResourceTest, FindsNothingForOtherNamesTypesOrModules) {
    struct Case {
        const char* what;
        HMODULE module;
        LPCWSTR name;
        LPCWSTR type;
    };
    // The cut and the extended name guard against a comparison that stops at the end of the
    // shorter text.
    const Case cases[] = {
        {"missing name", kModule, L"MISSING.XML", L"XML"},
        {"name cut short", kModule, L"FIRST", L"XML"},
        {"name run on", kModule, L"FIRST.XMLX", L"XML"},
        {"missing type", kModule, L"FIRST.XML", L"TXT"},
        {"module without resources", kOtherModule, L"FIRST.XML", L"XML"},
        {"null module", nullptr, L"FIRST.XML", L"XML"},
        {"null name", kModule, nullptr, L"XML"},
        {"null type", kModule, L"FIRST.XML", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindResourceW(c.module, c.name, c.type), nullptr) << c.what;
    }
}

TEST_F(ResourceTest, AResourceLoadsOnlyUnderItsOwnModule) {
    const HRSRC text = FindResourceW(kModule, L"FIRST.XML", L"XML");
    ASSERT_NE(text, nullptr);
    // The resource handle is valid, but it belongs to kModule; a load has to check the pair and
    // not the handle alone.
    EXPECT_EQ(LoadResource(kOtherModule, text), nullptr);
    EXPECT_EQ(SizeofResource(kOtherModule, text), 0u);
    EXPECT_EQ(LoadResource(kModule, nullptr), nullptr);
    EXPECT_EQ(SizeofResource(kModule, nullptr), 0u);
    EXPECT_EQ(LockResource(nullptr), nullptr);
}

TEST_F(ResourceTest, UnregisteredResourcesAreGoneAndTheirHandlesLoadNothing) {
    const HRSRC text = FindResourceW(kModule, L"FIRST.XML", L"XML");
    ASSERT_NE(text, nullptr);
    win32::UnregisterModuleResources(kModule, kTable);
    EXPECT_EQ(FindResourceW(kModule, L"FIRST.XML", L"XML"), nullptr);
    // The old handle is checked against the current registrations, so it gives null and size 0
    // even though the table's bytes still exist.
    EXPECT_EQ(LoadResource(kModule, text), nullptr);
    EXPECT_EQ(SizeofResource(kModule, text), 0u);
}

TEST_F(ResourceTest, EarlierTableWinsAndEachTableLeavesOnItsOwn) {
    // Registered second, so its FIRST.XML stays hidden behind the one in kTable, while LATER.XML
    // is found at once.
    win32::RegisterModuleResources(kModule, kLaterTable);
    EXPECT_EQ(Bytes(kModule, FindResourceW(kModule, L"FIRST.XML", L"XML")),
              (std::vector<unsigned char>{'a', 'b', 'c'}));
    EXPECT_NE(FindResourceW(kModule, L"LATER.XML", L"XML"), nullptr);

    // Taking the first table away uncovers the entry it hid, so the same search now gives the
    // picture's bytes.
    win32::UnregisterModuleResources(kModule, kTable);
    EXPECT_EQ(Bytes(kModule, FindResourceW(kModule, L"FIRST.XML", L"XML")),
              (std::vector<unsigned char>{0x00, 0x01, 0xFE, 0xFF}));
    // The PNG entry was in kTable alone and goes with it.
    EXPECT_EQ(FindResourceW(kModule, L"FIRST.XML", L"PNG"), nullptr);
}

TEST_F(ResourceTest, RegisteringATableAgainAddsNothing) {
    win32::RegisterModuleResources(kModule, kTable);
    // One call is enough after two registrations: they are not counted, so callers cannot rely on
    // pairs.
    win32::UnregisterModuleResources(kModule, kTable);
    EXPECT_EQ(FindResourceW(kModule, L"FIRST.XML", L"XML"), nullptr);
}

// What a library read from resources stays valid while the generation stays.
TEST_F(ResourceTest, GenerationGrowsWhenATableComesOrGoes) {
    const std::uint64_t start = win32::ResourceRegistrationGeneration();
    // Neither call has an effect: the table is already registered here, and the other module has
    // none to remove.
    win32::RegisterModuleResources(kModule, kTable);
    win32::UnregisterModuleResources(kOtherModule, kTable);
    EXPECT_EQ(win32::ResourceRegistrationGeneration(), start) << "nothing changed";

    win32::RegisterModuleResources(kModule, kLaterTable);
    const std::uint64_t added = win32::ResourceRegistrationGeneration();
    // Compared as greater and not as one more, since the size of the step is not promised.
    EXPECT_GT(added, start);
    win32::UnregisterModuleResources(kModule, kLaterTable);
    // Removal counts up as well and does not return to the earlier number, so a number kept from
    // before cannot match again by chance.
    EXPECT_GT(win32::ResourceRegistrationGeneration(), added);
}

}  // namespace
