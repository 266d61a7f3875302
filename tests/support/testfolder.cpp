/*
 * Makes a uniquely named folder and owns it until destruction. An empty path marks a failed
 * creation, which fails the test and leaves the destructor nothing to remove.
 */
#include "support/testfolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <system_error>

TestFolder::TestFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the six X characters in place, so it needs a writable string.
    if (mkdtemp(pattern.data()) != nullptr) {
        m_path = pattern;
    }
    EXPECT_FALSE(m_path.empty()) << "no test folder could be made for " << prefix;
}

TestFolder::~TestFolder() {
    if (m_path.empty()) {
        return;
    }
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TestFolder::write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = m_path / name;
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << "cannot write " << file;
    return file.string();
}
