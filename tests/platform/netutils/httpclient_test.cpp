// The HTTP client against the loopback server: what each kind of reply or failure gives,
// the limits every request keeps, the proxy, routes and the record of requests.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "netutils/loopbackserver.h"
#include "netutils/netutilsfactory.h"
#include "netutils/sim.h"

namespace {

using namespace std::chrono_literals;
using qarn::http::HttpClientResult;
using qarn::http::Request;
using qarn::http::Response;
using qarn::netutils::NetUtilsFactory;
using qarn::netutils::sim::LoopbackServer;
using qarn::netutils::sim::Reply;
using qarn::netutils::sim::ScriptedReply;

// The simulation's settings, routes and request records are shared by the whole process, so they
// are reset before and after each test; otherwise one test's proxy or time-outs would leak into
// the next.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        qarn::netutils::sim::reset();
        // The second value limits the whole transfer. Tests that depend on a limit set their own
        // after this.
        qarn::netutils::sim::setTimeouts(5000ms, 10000ms);
        ASSERT_TRUE(server.listening());
    }
    void TearDown() override { qarn::netutils::sim::reset(); }

    // Makes a new client for each call, so nothing carries over between requests except what the
    // caller keeps in the response. If no client can be made, the test fails with FAILED instead
    // of dereferencing null.
    HttpClientResult::Result get(const std::string& url, Response& response, bool systemProxy = false) {
        const auto client = NetUtilsFactory::createBasicHttpClient();
        EXPECT_TRUE(client);
        return client ? client->execute(Request(url).useSystemProxy(systemProxy), response)
                      : HttpClientResult::FAILED;
    }

    LoopbackServer server;
};

struct ReplyCase {
    const char* name;
    ScriptedReply reply;
    HttpClientResult::Result result;
    // Zero means that no reply arrived, so there is no status to give.
    int status;
    std::size_t bodyBytes;
};

// The base fixture is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HttpClientReplyTest : public HttpClientTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(HttpClientReplyTest, GivesTheResultStatusAndBodyOfTheReply) {
    server.answer("/cas", GetParam().reply);
    Response response;
    EXPECT_EQ(get(server.url("/cas"), response), GetParam().result);
    EXPECT_EQ(response.getStatusCode(), GetParam().status);
    EXPECT_EQ(response.getBody().size(), GetParam().bodyBytes);
    // The dropped and oversized cases script a body that must not be delivered, so the contents
    // are compared only where bytes are expected.
    if (GetParam().bodyBytes != 0) {
        EXPECT_EQ(response.getBody(), GetParam().reply.body);
    }
}

// The result tells how the transfer went, not what the server thought of it: 404 and 407 are
// SUCCESS with their own status. The cap is inclusive, so a body of exactly MaxReplyBytes passes.
// At twice that the status 200 is kept, but the body is given up entirely, not cut short.
INSTANTIATE_TEST_SUITE_P(
    Replies, HttpClientReplyTest,
    ::testing::Values(ReplyCase{"ok", Reply(200, "<federatedSSO/>"), HttpClientResult::SUCCESS, 200, 15},
                      ReplyCase{"empty", Reply(200), HttpClientResult::SUCCESS, 200, 0},
                      ReplyCase{"notFound", Reply(404, "gone"), HttpClientResult::SUCCESS, 404, 4},
                      ReplyCase{"proxyAuthentication", Reply(407), HttpClientResult::SUCCESS, 407, 0},
                      ReplyCase{"dropped", Reply(200, "never sent").dropped(),
                                HttpClientResult::NETWORK_ERROR, 0, 0},
                      ReplyCase{"exactlyTheCap", Reply(200, std::string(qarn::http::MaxReplyBytes, 'a')),
                                HttpClientResult::SUCCESS, 200, qarn::http::MaxReplyBytes},
                      ReplyCase{"twoMebibytes", Reply(200, std::string(2 * qarn::http::MaxReplyBytes, 'a')),
                                HttpClientResult::REPLY_TOO_LARGE, 200, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(HttpClientTest, AReplyLaterThanTheTotalTimeOutIsATimeOut) {
    // The reply is due after 60 seconds and the total limit is 300 ms, so only the limit can end
    // the request. The test therefore takes about 300 ms.
    qarn::netutils::sim::setTimeouts(5000ms, 300ms);
    server.answer("/cas", Reply(200, "late").after(60s));  // the server is stopped long before
    Response response;
    EXPECT_EQ(get(server.url("/cas"), response), HttpClientResult::TIMEOUT);
    EXPECT_EQ(response.getStatusCode(), 0);
    EXPECT_TRUE(response.getBody().empty());
}

// The cancel flag is set from another thread while the server holds its reply: the
// transfer ends at once instead of at the time-out, and the server still holds.
TEST_F(HttpClientTest, ACancelledRequestEndsWhileTheServerStillHoldsItsReply) {
    // Both time-outs are far longer than the test should take, so an early end can only come from
    // the cancel flag.
    qarn::netutils::sim::setTimeouts(60s, 60s);
    server.answer("/cas", Reply(200, "late").after(60s));
    std::atomic<bool> cancelled{false};
    Response response;
    HttpClientResult::Result result = HttpClientResult::SUCCESS;
    std::thread transfer([&] {
        result = NetUtilsFactory::createBasicHttpClient()->execute(
            Request(server.url("/cas")).cancelWhen([&cancelled] { return cancelled.load(); }), response);
    });
    // Waits until the server has the request, so the flag is raised in the middle of a transfer
    // and not before sending, which is the case the next test covers.
    ASSERT_TRUE(server.waitForRequests(1, 10s));
    cancelled = true;
    // The result and the response are plain variables written by the other thread; they may be
    // read only after the join.
    transfer.join();
    EXPECT_EQ(result, HttpClientResult::CANCELLED);
    // The reply is still being held, which shows that the client left without waiting for it. A
    // cancelled request is recorded like any other.
    EXPECT_EQ(server.holding(), 1u);
    EXPECT_EQ(response.getStatusCode(), 0);
    EXPECT_TRUE(response.getBody().empty());
    ASSERT_EQ(qarn::netutils::sim::executedRequests().size(), 1u);
    EXPECT_EQ(qarn::netutils::sim::executedRequests()[0].result, HttpClientResult::CANCELLED);
}

TEST_F(HttpClientTest, ARequestCancelledBeforeItIsSentSendsNothing) {
    Response response;
    const auto client = NetUtilsFactory::createBasicHttpClient();
    // The cancel question is put before anything is sent, so a yes leaves the server without a
    // request. The same client then completes a second request: a cancellation belongs to its
    // request and does not stick to the client.
    EXPECT_EQ(client->execute(Request(server.url("/cas")).cancelWhen([] { return true; }), response),
              HttpClientResult::CANCELLED);
    EXPECT_TRUE(server.requests().empty());
    server.answer("/cas", Reply(200, "<federatedSSO/>"));
    EXPECT_EQ(client->execute(Request(server.url("/cas")).cancelWhen([] { return false; }), response),
              HttpClientResult::SUCCESS);
}

TEST_F(HttpClientTest, ABodyOverTheCapIsCutOffAlsoWhenNoLengthIsDeclared) {
    // One byte over the cap and no declared length, so the client cannot refuse on the headers and
    // has to count the bytes as they arrive.
    server.answer("/big", Reply(200, std::string(qarn::http::MaxReplyBytes + 1, 'b')).withoutLength());
    Response response;
    EXPECT_EQ(get(server.url("/big"), response), HttpClientResult::REPLY_TOO_LARGE);
    EXPECT_TRUE(response.getBody().empty());
}

TEST_F(HttpClientTest, FollowsAtMostFiveRedirects) {
    // Builds the chain /hop0 to /hop6. Starting at /hop1 takes five redirects to reach the body
    // and succeeds; starting at /hop0 takes six and is stopped, with no body left from the
    // redirects on the way.
    for (int hop = 0; hop < 6; ++hop) {
        server.answer("/hop" + std::to_string(hop),
                      Reply(302).withHeader("Location", "/hop" + std::to_string(hop + 1)));
    }
    server.answer("/hop6", Reply(200, "<federatedSSO/>"));
    Response fiveHops;
    EXPECT_EQ(get(server.url("/hop1"), fiveHops), HttpClientResult::SUCCESS);
    EXPECT_EQ(fiveHops.getBody(), "<federatedSSO/>");
    Response sixHops;
    EXPECT_EQ(get(server.url("/hop0"), sixHops), HttpClientResult::TOO_MANY_REDIRECTS);
    EXPECT_TRUE(sixHops.getBody().empty());
}

TEST_F(HttpClientTest, FollowsNoRedirectToAnotherScheme) {
    // The first address is fine and is really fetched; the scheme rule has to be applied again to
    // the redirect's target. Without that, a server could make the client read a local file.
    server.answer("/cas", Reply(302).withHeader("Location", "file:///etc/passwd"));
    Response response;
    EXPECT_EQ(get(server.url("/cas"), response), HttpClientResult::INVALID_URL);
    EXPECT_TRUE(response.getBody().empty());
}

TEST_F(HttpClientTest, RefusesAddressesThatAreNotHttpWithoutConnecting) {
    const std::string port = std::to_string(server.port());
    // The ftp and gopher addresses name the port of the running server, so an attempted connection
    // would have something to reach. "/cas" and the empty string have no scheme at all and are
    // refused the same way.
    for (const std::string& url :
         std::vector<std::string>{"file:///etc/passwd", "ftp://127.0.0.1:" + port + "/",
                                  "javascript:alert(1)", "/cas", "", "gopher://127.0.0.1:" + port + "/"}) {
        Response response;
        EXPECT_EQ(get(url, response), HttpClientResult::INVALID_URL) << url;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, SchemeLettersInAnyCaseAreHttp) {
    server.answer("/cas", Reply(200, "x"));
    Response response;
    // Schemes are case-insensitive in URLs, so the check that refuses other schemes must not
    // compare letters exactly.
    EXPECT_EQ(get("HTTP://127.0.0.1:" + std::to_string(server.port()) + "/cas", response),
              HttpClientResult::SUCCESS);
}

TEST_F(HttpClientTest, AClosedPortIsANetworkError) {
    std::string url;
    {
        // The server lives just long enough to lend its port. Once the block ends nothing listens
        // there, and the connection is refused.
        LoopbackServer gone;
        url = gone.url("/cas");
    }
    Response response;
    EXPECT_EQ(get(url, response), HttpClientResult::NETWORK_ERROR);
}

TEST_F(HttpClientTest, HttpsIsNeverTakenForPlainHttp) {
    // The server speaks plain HTTP: the TLS handshake must fail, not fall back.
    Response response;
    EXPECT_EQ(get("https://127.0.0.1:" + std::to_string(server.port()) + "/cas", response),
              HttpClientResult::TLS_FAILURE);
    EXPECT_TRUE(response.getBody().empty());
}

TEST_F(HttpClientTest, GoesThroughTheSystemProxyOnlyWhenTheRequestAsks) {
    LoopbackServer proxy;
    const std::string address = server.url("/cas");
    // A client sends a proxy the whole address as its target instead of just the path, so the
    // proxy's answer is filed under the full URL.
    proxy.answer(address, Reply(407).withHeader("Proxy-Authenticate", "Basic realm=\"p\""));
    server.answer("/cas", Reply(200, "direct"));
    qarn::netutils::sim::setSystemProxy(proxy.url(""));

    Response viaProxy;
    EXPECT_EQ(get(address, viaProxy, true), HttpClientResult::SUCCESS);
    // The 407 can only come from the proxy, as the server itself would answer 200. It is handed to
    // the caller as an ordinary reply.
    EXPECT_EQ(viaProxy.getStatusCode(), 407);
    ASSERT_EQ(proxy.requests().size(), 1u);
    EXPECT_EQ(proxy.requests()[0].target, address);

    Response direct;
    EXPECT_EQ(get(address, direct, false), HttpClientResult::SUCCESS);
    EXPECT_EQ(direct.getBody(), "direct");
    // Still one request: the direct call went past the proxy although a system proxy was set.
    EXPECT_EQ(proxy.requests().size(), 1u);
}

TEST_F(HttpClientTest, TheEnvironmentsProxyIsNeverUsed) {
    const char* previous = std::getenv("http_proxy");
    // Copied before the variable is changed, because setenv may invalidate the pointer that getenv
    // returned. The pointer itself is later only compared with null, to tell an unset variable
    // from an empty one.
    const std::string saved = previous != nullptr ? previous : "";
    ::setenv("http_proxy", "http://127.0.0.1:1", 1);
    server.answer("/cas", Reply(200, "direct"));
    Response response;
    // Asks for the system proxy while none is set in the simulation, so a client falling back to
    // the environment would go to port 1 and fail.
    const auto result = get(server.url("/cas"), response, true);
    // The environment belongs to the whole process, so it is restored before the checks.
    previous != nullptr ? ::setenv("http_proxy", saved.c_str(), 1) : ::unsetenv("http_proxy");
    EXPECT_EQ(result, HttpClientResult::SUCCESS);
    EXPECT_EQ(response.getBody(), "direct");
}

TEST_F(HttpClientTest, ARoutedAddressIsAnsweredByItsTargetAndRecordedWithBoth) {
    // Names under .invalid never resolve, so a success proves that the route was taken.
    const std::string discovery = "https://discovery.example.invalid/cas?x=1";
    server.answer("/cas", Reply(200, "<federatedSSO/>"));
    qarn::netutils::sim::routeUrl(discovery, server.url("/cas"));
    const auto client = NetUtilsFactory::createBasicHttpClient();
    ASSERT_TRUE(client);
    client->setEdgePolicy(qarn::http::EdgePolicy::NEVER_USE_EDGE_POLICY);
    Response response;
    EXPECT_EQ(client->execute(Request(discovery).useSystemProxy(true), response), HttpClientResult::SUCCESS);
    EXPECT_EQ(response.getBody(), "<federatedSSO/>");

    // The record keeps both addresses, the one asked for and the one that answered, along with the
    // options of the request and its outcome. The 15 bytes are the length of the body.
    const auto records = qarn::netutils::sim::executedRequests();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].url, discovery);
    EXPECT_EQ(records[0].routedTo, server.url("/cas"));
    EXPECT_TRUE(records[0].systemProxy);
    EXPECT_EQ(records[0].edgePolicy, qarn::http::EdgePolicy::NEVER_USE_EDGE_POLICY);
    EXPECT_EQ(records[0].result, HttpClientResult::SUCCESS);
    EXPECT_EQ(records[0].statusCode, 200);
    EXPECT_EQ(records[0].bodyBytes, 15u);
}

TEST_F(HttpClientTest, AResponseUsedAgainKeepsNothingOfTheLastReply) {
    server.answer("/ok", Reply(200, "first"));
    server.answer("/drop", Reply(200).dropped());
    // Deliberately one response for both calls. The second gets no reply, so a leftover 200 or
    // "first" would pass for an answer to it.
    Response response;
    ASSERT_EQ(get(server.url("/ok"), response), HttpClientResult::SUCCESS);
    EXPECT_EQ(get(server.url("/drop"), response), HttpClientResult::NETWORK_ERROR);
    EXPECT_EQ(response.getStatusCode(), 0);
    EXPECT_TRUE(response.getBody().empty());
}

TEST_F(HttpClientTest, NoClientOnceWithdrawn) {
    // Withdrawing makes the factory return an empty pointer, which callers have to check for. It
    // is undone within the test to show that clients come back.
    qarn::netutils::sim::setClientAvailable(false);
    EXPECT_FALSE(NetUtilsFactory::createBasicHttpClient());
    qarn::netutils::sim::setClientAvailable(true);
    EXPECT_TRUE(NetUtilsFactory::createBasicHttpClient());
}

TEST_F(HttpClientTest, ClientsOnSeveralThreadsAtOnce) {
    server.answer("/cas", Reply(200, "<federatedSSO/>"));
    std::vector<std::thread> threads;
    // Sized before the threads start and never resized, so each thread can write its own element
    // without a lock. Starting from FAILED means that a slot nobody filled fails the check.
    std::vector<HttpClientResult::Result> results(4, HttpClientResult::FAILED);
    for (std::size_t i = 0; i < results.size(); ++i) {
        // The index is copied, since the loop changes it while the threads run. Each thread has
        // its own client and response; the server and the request record are what they share.
        threads.emplace_back([this, &results, i] {
            Response response;
            results[i] =
                NetUtilsFactory::createBasicHttpClient()->execute(Request(server.url("/cas")), response);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const auto result : results) {
        EXPECT_EQ(result, HttpClientResult::SUCCESS);
    }
    // Exactly one record for each request shows that none was lost when several threads added
    // theirs at once.
    EXPECT_EQ(qarn::netutils::sim::executedRequests().size(), results.size());
}

}  // namespace

namespace {

// Without following, a redirect is the reply: its status, its headers and where it
// points, made absolute against the address asked for (not the one it was routed to).
TEST_F(HttpClientTest, ARedirectNotFollowedPointsFromTheAddressAskedFor) {
    const std::pair<const char*, const char*> cases[] = {
        {"/next", "https://site.example/next"},
        {"https://other.example/x?y=1", "https://other.example/x?y=1"},
        {"step", "https://site.example/a/step"},
        {"//cdn.example/z", "https://cdn.example/z"},
    };
    for (const auto& [location, resolved] : cases) {
        SCOPED_TRACE(location);
        server.answer("/moved", Reply(302).withHeader("Location", location).withHeader("Set-Cookie", "a=1"));
        // The server sits at a loopback address over plain http, so resolving against the routed
        // address would give a visibly different result. Answer and route are set again in each
        // round under the same names, and the newest answer counts.
        qarn::netutils::sim::routeUrl("https://site.example/a/b?q=1", server.url("/moved"));
        Response response;
        const auto client = NetUtilsFactory::createBasicHttpClient();
        ASSERT_EQ(client->execute(Request("https://site.example/a/b?q=1").followRedirects(false), response),
                  HttpClientResult::SUCCESS);
        EXPECT_EQ(response.getStatusCode(), 302);
        EXPECT_EQ(response.getRedirectUrl(), resolved);
        // The headers are searched for the pair instead of being compared as a list, since the
        // server may send others as well.
        bool cookie = false;
        for (const auto& [name, value] : response.getHeaders()) {
            cookie = cookie || (name == "Set-Cookie" && value == "a=1");
        }
        EXPECT_TRUE(cookie);
    }
}

}  // namespace
