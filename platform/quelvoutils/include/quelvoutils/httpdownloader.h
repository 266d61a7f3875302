#pragma once
// Downloading an address into a file. HttpDownloaderMsgQueue, the variant that reports
// through the UI thread's message queue, runs the transfer on the core utility
// library's thread pool with the network utility library's basic client (its rules:
// http and https only, a bounded reply, time-outs) and calls the completion on the UI
// thread, after the current message, once per transfer, unless the transfer was
// cancelled first: then the completion is never called, and it is let go by the
// thread that cancels. One transfer at a time: a new one cancels the one before; the
// destructor cancels too. A transfer never waits for the UI thread, so an object that
// cancels (or goes) returns at once, and nothing it was given runs afterwards.
//
// The file must exist (the caller makes it, exclusively, where only the user can reach
// it): the reply's body replaces its contents, written through the file itself (never a
// link in its place). The flag is the caller's choice of a proxy: true sends the request
// through the system's proxy when it has one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace quelvoutils {

class HttpTransfer;

class HttpDownloader {
public:
    struct HttpDownloadResultEnum {
        enum HttpDownloadResult : int {
            HTTP_DOWNLOAD_SUCCESS = 0,  // a reply with a 2xx status, written to the file
            HTTP_DOWNLOAD_FAILED = 1,   // no reply, another status, or the file not writable
        };
    };
    // Bytes received and expected (-1: not known); not called by this library yet.
    using ProgressCallback = std::function<void(std::int64_t, std::int64_t)>;
    using CompletionCallback = std::function<void(HttpDownloadResultEnum::HttpDownloadResult)>;

    virtual ~HttpDownloader() = default;

    // Starts downloading `url` into the file at `path` (both UTF-8); `value` is the
    // caller's (0). False, with nothing started, for an empty address or completion.
    virtual bool DownloadToFile(const std::string& url, const std::string& path, ProgressCallback progress,
                                CompletionCallback completion, int value, bool useSystemProxy) = 0;
    // Stops the transfer under way: its completion is not called.
    virtual void CancelCurrentTransfer() = 0;
};

class HttpDownloaderMsgQueue final : public HttpDownloader {
public:
    HttpDownloaderMsgQueue() = default;
    ~HttpDownloaderMsgQueue() override;
    HttpDownloaderMsgQueue(const HttpDownloaderMsgQueue&) = delete;
    HttpDownloaderMsgQueue& operator=(const HttpDownloaderMsgQueue&) = delete;

    bool DownloadToFile(const std::string& url, const std::string& path, ProgressCallback progress,
                        CompletionCallback completion, int value, bool useSystemProxy) override;
    void CancelCurrentTransfer() override;

private:
    std::shared_ptr<HttpTransfer> m_transfer;
};

}  // namespace quelvoutils
