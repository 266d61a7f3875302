#pragma once

#include <mutex>
#include <string>

namespace quelvoutils {

// The user's temporary folder: a test's own (sim::setUserTempDirectory) or the process's
// own, a folder only the user can use, made under the system's temporary folder on first
// use and removed at exit when it is empty. The lock guards the two paths.
class TempFolder {
public:
    static TempFolder& instance();
    ~TempFolder();

    std::wstring get();
    void set(std::wstring path);

private:
    TempFolder() = default;

    std::mutex m_lock;
    std::string m_own;
    std::wstring m_given;
};

}  // namespace quelvoutils
