#pragma once
// A folder of one test's own below the test temporary folder, made with a unique name and
// removed with everything in it when the test ends, so that tests run side by side (one
// process each under CTest) never share a file.

#include <filesystem>
#include <string>
#include <string_view>

class TestFolder {
public:
    explicit TestFolder(const std::string& prefix);
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Writes `bytes` exactly as given to the file `name` in the folder and returns its path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};
