#pragma once
// A folder of one test's own below the test temporary folder, made with a unique name and
// removed with everything in it when the test ends, so that tests run side by side (one
// process each under CTest) never share a file.

#include <filesystem>
#include <string>

class TestFolder {
public:
    explicit TestFolder(const std::string& prefix);
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
