#pragma once

#include <mutex>
#include <string>

#include "quelvoutils/sim.h"

namespace quelvoutils {

// The client's folders in the user's profile, as the simulation sets them.
class UserFolders {
public:
    static UserFolders& instance();

    std::string get(sim::UserFolder folder) const;
    // Keeps the path with a separator at its end (the empty text stays empty).
    void set(sim::UserFolder folder, std::string path);
    void reset();

private:
    UserFolders();

    mutable std::mutex m_lock;
    std::string m_folders[sim::UserFolderCount];
};

}  // namespace quelvoutils
