#include "support/testfolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <system_error>

TestFolder::TestFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) != nullptr) {
        m_path = pattern;
    }
    EXPECT_FALSE(m_path.empty()) << "no test folder could be made for " << prefix;
}

TestFolder::~TestFolder() {
    if (m_path.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
