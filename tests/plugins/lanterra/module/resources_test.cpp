// The library's resources are built into liblanterra.so: found under its module
// handle once it is loaded, byte for byte the files of the source tree.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "win32/module.h"
#include "win32/resource.h"

namespace {

std::string ReadSourceFile(const std::string& relativePath) {
    const char* sourceDirectory = std::getenv("LANTERRA_SOURCE_DIR");
    if (sourceDirectory == nullptr) {
        return {};
    }
    std::ifstream file(std::string(sourceDirectory) + "/" + relativePath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

TEST(LibraryResources, EnglishStringSetIsBuiltIntoTheLibrary) {
    void* library = dlopen(LANTERRA_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    HMODULE module = nullptr;
    ASSERT_TRUE(GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        static_cast<LPCWSTR>(dlsym(library, "DllGetClassObject")), &module));

    const HRSRC resource = FindResourceW(module, L"STRINGS_EN.XML", L"XML");
    ASSERT_NE(resource, nullptr);
    const auto* data = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    ASSERT_NE(data, nullptr);
    const std::string embedded(data, SizeofResource(module, resource));
    const std::string source = ReadSourceFile("resources/strings/strings_en.xml");
    ASSERT_FALSE(source.empty()) << "LANTERRA_SOURCE_DIR names no source tree";
    EXPECT_EQ(embedded, source);
    dlclose(library);
}

}  // namespace
