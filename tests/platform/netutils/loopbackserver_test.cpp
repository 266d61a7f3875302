// The loopback server: it binds 127.0.0.1 only, answers each target as scripted,
// records what it was asked, and stops at once even in the middle of a delayed answer.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "netutils/loopbackserver.h"
#include "netutils/netutilsfactory.h"

namespace {

using namespace std::chrono_literals;
using qarn::netutils::sim::LoopbackServer;
using qarn::netutils::sim::Reply;

// Each test builds its own server, and construction alone is enough to have it listening on a
// port. The tests reach it through a real HTTP client or a plain socket, then look at the record
// it kept or at the time its destruction took.
TEST(LoopbackServerTest, ListensOnTheLoopbackAddressOfAFreePort) {
    LoopbackServer first;
    LoopbackServer second;
    ASSERT_TRUE(first.listening());
    ASSERT_TRUE(second.listening());
    EXPECT_NE(first.port(), second.port());
    EXPECT_EQ(first.url("/cas"), "http://127.0.0.1:" + std::to_string(first.port()) + "/cas");
}

TEST(LoopbackServerTest, RecordsMethodTargetAndHeaders) {
    LoopbackServer server;
    qarn::http::Response response;
    qarn::netutils::NetUtilsFactory::createBasicHttpClient()->execute(
        qarn::http::Request(server.url("/a?b=c")), response);
    // The record is read only after a request is known to be in it; a wait that runs past 5 s ends
    // the test before requests[0] is touched.
    ASSERT_TRUE(server.waitForRequests(1, 5s));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/a?b=c");
    EXPECT_EQ(requests[0].headers.at("host"), "127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(response.getStatusCode(), 404);  // nothing scripted for the target
}

TEST(LoopbackServerTest, StopsWithoutWaitingOutADelayedAnswer) {
    // The clock starts before the server exists and is read after the inner scope ends, so the
    // destructor's time is part of the measurement.
    const auto started = std::chrono::steady_clock::now();
    {
        LoopbackServer server;
        server.answerOthers(Reply(200, "late").after(60s));
        const int client = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(server.port());
        ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const std::string request = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
        // The empty line closes the headers, so the server holds a complete request whose answer
        // is due in 60 s.
        ASSERT_EQ(::send(client, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
        ::close(client);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
}

}  // namespace
