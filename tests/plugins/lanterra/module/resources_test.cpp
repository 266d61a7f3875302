// The library's resources are built into liblanterra.so: found under its module
// handle once it is loaded, byte for byte the files of the source tree.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "win32/module.h"
#include "win32/resource.h"

namespace {

std::filesystem::path SourceDirectory() {
    const char* sourceDirectory = std::getenv("LANTERRA_SOURCE_DIR");
    return sourceDirectory == nullptr ? std::filesystem::path() : std::filesystem::path(sourceDirectory);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

// The resource's name: the file name in upper case ("skin_dark.xml": "SKIN_DARK.XML").
std::wstring ResourceName(const std::filesystem::path& file) {
    std::wstring name = file.filename().wstring();
    std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return std::towupper(c); });
    return name;
}

std::string Embedded(HMODULE module, const std::wstring& name, const wchar_t* type) {
    const HRSRC resource = FindResourceW(module, name.c_str(), type);
    if (resource == nullptr) {
        return {};
    }
    const auto* data = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    return data == nullptr ? std::string() : std::string(data, SizeofResource(module, resource));
}

// Every file of the folders that the library builds in: the string sets, the layout,
// the colour skins (all of type "XML") and the icon groups (type "ICON").
TEST(LibraryResources, EveryResourceFileIsBuiltIntoTheLibrary) {
    void* library = dlopen(LANTERRA_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    HMODULE module = nullptr;
    ASSERT_TRUE(GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        static_cast<LPCWSTR>(dlsym(library, "DllGetClassObject")), &module));
    ASSERT_FALSE(SourceDirectory().empty()) << "LANTERRA_SOURCE_DIR names no source tree";

    const struct {
        const char* folder;
        const wchar_t* type;
    } folders[] = {{"resources/strings", L"XML"},
                   {"resources/layout", L"XML"},
                   {"resources/skins", L"XML"},
                   {"resources/icons", L"ICON"}};
    for (const auto& folder : folders) {
        std::size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(SourceDirectory() / folder.folder)) {
            ++files;
            EXPECT_EQ(Embedded(module, ResourceName(entry.path()), folder.type), ReadFile(entry.path()))
                << entry.path();
        }
        EXPECT_GT(files, 0u) << folder.folder;
    }
    dlclose(library);
}

}  // namespace
