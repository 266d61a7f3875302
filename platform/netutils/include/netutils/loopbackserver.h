#pragma once
// A small HTTP server on 127.0.0.1, for the simulation: tests and the simulated client
// script what it answers for each request target, and it records what it was asked.
// It binds a free port when it is made and serves on a thread of its own, one
// connection at a time, until it is destroyed (which stops and joins that thread, also
// in the middle of a delayed answer). Every connection is closed after one answer.
// Used by tests and the simulated client, never by the plug-in.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace qarn::netutils::sim {

struct ScriptedReply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // beside Content-Length and Connection
    std::chrono::milliseconds delay{0};                        // before anything is sent
    bool dropConnection = false;                               // close without answering
    bool closeDelimited = false;  // no Content-Length: the body ends when the connection closes

    ScriptedReply withHeader(std::string name, std::string value) const;
    ScriptedReply after(std::chrono::milliseconds wait) const;
    ScriptedReply dropped() const;
    ScriptedReply withoutLength() const;
};

// A reply with this status and body.
ScriptedReply Reply(int status, std::string body = {});

struct ReceivedRequest {
    std::string method;
    std::string target;  // as the request line gives it: a path, or a whole address through a proxy
    std::map<std::string, std::string> headers;  // names in lower case
};

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Whether the port was bound and the thread serves it.
    bool listening() const { return m_listener >= 0; }
    std::uint16_t port() const { return m_port; }
    // "http://127.0.0.1:PORT" followed by the path.
    std::string url(std::string_view path) const;

    // The answer for every request whose target is exactly `target` ("/cas", or a whole
    // address for requests through a proxy), from now on.
    void answer(std::string target, ScriptedReply reply);
    // The answer for targets without one of their own (at the start: 404, empty body).
    void answerOthers(ScriptedReply reply);

    std::vector<ReceivedRequest> requests() const;
    // Waits until at least `count` requests have been answered (or dropped); false when
    // the time-out passes first. Waits on the server's own signal, never by polling.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    // How many answers wait out their delay now (the client's connection still open).
    std::size_t holding() const;

private:
    void serve();
    void handle(int connection);
    ScriptedReply replyFor(const std::string& target) const;
    // Waits for the delay unless the server stops first; false when it stopped.
    bool waitOut(std::chrono::milliseconds delay);

    int m_listener = -1;
    int m_wake[2] = {-1, -1};  // written when the server stops
    std::uint16_t m_port = 0;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    std::size_t m_holding = 0;
    std::map<std::string, ScriptedReply> m_replies;
    ScriptedReply m_otherReply = Reply(404);
    std::vector<ReceivedRequest> m_requests;
    std::thread m_thread;
};

}  // namespace qarn::netutils::sim
