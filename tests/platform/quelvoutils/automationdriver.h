#pragma once
// A UI-automation test driver: a TCP connection to the listener, with blocking calls
// that give up after a deadline (the tests never sleep), and the helpers the listener's
// tests share: a free loopback port and the listening sockets the kernel reports for a
// port.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace automationtest {

inline constexpr int kDeadlineMs = 5000;

inline sockaddr_in Address(const char* ip, std::uint32_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, ip, &address.sin_addr);
    return address;
}

// A loopback port that nothing listens on now.
inline std::uint32_t FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Address("127.0.0.1", 0);
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

class Driver {
public:
    Driver() = default;
    ~Driver() {
        if (m_socket >= 0) {
            close(m_socket);
        }
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Connects within the deadline; false (with errno's text in `error`) when refused.
    bool Connect(std::uint32_t port, const char* ip = "127.0.0.1") {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        const timeval timeout{kDeadlineMs / 1000, 0};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        const sockaddr_in address = Address(ip, port);
        if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            error = std::strerror(errno);
            return false;
        }
        return true;
    }

    void Send(std::string_view text) {
        ASSERT_EQ(send(m_socket, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
    }

    // Ends the driver's side: the listener handles what was sent and then ends the session.
    void CloseSending() { shutdown(m_socket, SHUT_WR); }

    // Whether the listener closed the connection within the deadline (the listener
    // never writes, so any read ends with the close).
    bool ClosedByListener() {
        char byte = 0;
        const ssize_t got = recv(m_socket, &byte, 1, 0);
        return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

    std::string error;

private:
    int m_socket = -1;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The local addresses ("0100007F" is 127.0.0.1) of the sockets the kernel lists as
// listening (state 0A) on the port, from /proc/net/tcp or /proc/net/tcp6.
inline std::vector<std::string> ListeningAddresses(const char* table, std::uint32_t port) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // the heading
    std::vector<std::string> addresses;
    char portText[8];
    std::snprintf(portText, sizeof portText, "%04X", port);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        const std::size_t colon = local.rfind(':');
        if (state == "0A" && colon != std::string::npos && local.substr(colon + 1) == portText) {
            addresses.push_back(local.substr(0, colon));
        }
    }
    return addresses;
}

}  // namespace automationtest
