#pragma once

namespace qarn::netutils {

// libcurl's process-wide set-up: made once when the library loads, before any thread
// of the process can make a client, and undone when the library unloads or the process
// exits, so that nothing it allocated is left behind.
class CurlGlobal {
public:
    CurlGlobal();
    ~CurlGlobal();
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;

    // Whether the set-up succeeded; no client is made otherwise.
    static bool available();

private:
    bool m_initialised;
};

}  // namespace qarn::netutils
