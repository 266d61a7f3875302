/*
 * Downloads a URL into an existing file on a pool thread and reports the outcome on the UI thread.
 * DownloadToFile cancels the transfer before it, makes a new one and queues Run, which fetches,
 * writes and posts Deliver. Cancel and Deliver both take the completion under the lock, so
 * whichever comes first decides whether it is called. Each transfer also keeps a record in
 * HttpTransfers, from "running" to its final state.
 */
#include "quelvoutils/httpdownloader.h"

#include <fcntl.h>
#include <unistd.h>

#include <mutex>

#include "httptransfers.h"
#include "netutils/netutilsfactory.h"
#include "plekcoreutils/threadutils.h"
#include "win32/uiqueue.h"

namespace quelvoutils {

namespace {

using Result = HttpDownloader::HttpDownloadResultEnum::HttpDownloadResult;

// Writes the bytes over the file's contents through the file itself: a link in its place
// is refused, and a missing file is not made.
bool WriteInto(const std::string& path, const std::string& bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may accept fewer bytes than asked: if 4096 of 10000 are taken, the next turn
        // goes on at offset 4096 with 5904 left.
        const ssize_t count = write(file, bytes.data() + written, bytes.size() - written);
        if (count <= 0) {
            close(file);
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return close(file) == 0;
}

}  // namespace

// One transfer, shared by its downloader, the pool task that runs it and the step that
// reports it on the UI thread. The lock guards the cancel mark and the completion.
class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
public:
    HttpTransfer(std::string url, std::string path, bool useSystemProxy,
                 HttpDownloader::CompletionCallback completion)
        : m_url(std::move(url)),
          m_path(std::move(path)),
          m_useSystemProxy(useSystemProxy),
          m_completion(std::move(completion)),
          m_record(HttpTransfers::instance().add({m_url, m_path, m_useSystemProxy, "running"})) {}

    // On a pool thread.
    void Run() {
        if (IsCancelled()) {
            return;
        }
        const bool written = Fetch();
        // The posted step holds its own reference, so the transfer lives until Deliver has run
        // even if the downloader is gone.
        win32::uiqueue::post([self = shared_from_this(), written] { self->Deliver(written); });
    }

    void Cancel() {
        // Declared outside the locked block so that the callback and whatever it captured are
        // destroyed after the lock is released; the mutex is not recursive.
        HttpDownloader::CompletionCallback dropped;
        {
            const std::lock_guard lock(m_lock);
            m_cancelled = true;
            dropped = std::move(m_completion);
            m_completion = nullptr;
        }
        HttpTransfers::instance().finish(m_record, "cancelled");
    }

private:
    bool IsCancelled() const {
        const std::lock_guard lock(m_lock);
        return m_cancelled;
    }

    bool Fetch() const {
        const std::shared_ptr<qarn::http::HttpClient> client = qarn::netutils::NetUtilsFactory::createBasicHttpClient();
        if (!client) {
            return false;
        }
        qarn::http::Request request(m_url);
        // Lets the client ask about cancellation during the request; IsCancelled takes the lock
        // because Cancel can run on another thread.
        request.useSystemProxy(m_useSystemProxy).cancelWhen([this] { return IsCancelled(); });
        qarn::http::Response response;
        const qarn::http::HttpClientResult::Result result = client->execute(request, response);
        const int status = response.getStatusCode();
        // The order matters: the file is opened, and so emptied, only after a successful request
        // with a 2xx status. A 404 leaves the old contents alone.
        return result == qarn::http::HttpClientResult::SUCCESS && status >= 200 && status < 300 &&
               WriteInto(m_path, response.getBody());
    }

    // On the UI thread.
    void Deliver(bool written) {
        HttpDownloader::CompletionCallback completion;
        {
            const std::lock_guard lock(m_lock);
            // A cancel may arrive between the post and this step; the completion is then already
            // gone and must not be called.
            if (m_cancelled) {
                return;
            }
            completion = std::move(m_completion);
            m_completion = nullptr;
        }
        HttpTransfers::instance().finish(m_record, written ? "succeeded" : "failed");
        // Called without the lock, so the completion may itself cancel this transfer or start
        // another download.
        completion(written ? Result::HTTP_DOWNLOAD_SUCCESS : Result::HTTP_DOWNLOAD_FAILED);
    }

    const std::string m_url;
    const std::string m_path;
    const bool m_useSystemProxy;
    mutable std::mutex m_lock;
    bool m_cancelled = false;
    HttpDownloader::CompletionCallback m_completion;
    // Members are initialised in declaration order, so this must stay below the URL, path and
    // proxy members its initialiser reads.
    const std::size_t m_record;
};

HttpDownloaderMsgQueue::~HttpDownloaderMsgQueue() { CancelCurrentTransfer(); }

bool HttpDownloaderMsgQueue::DownloadToFile(const std::string& url, const std::string& path, ProgressCallback,
                                            CompletionCallback completion, int, bool useSystemProxy) {
    // A refused call returns before the cancel below, so a transfer already running goes on.
    if (url.empty() || !completion) {
        return false;
    }
    CancelCurrentTransfer();
    m_transfer = std::make_shared<HttpTransfer>(url, path, useSystemProxy, std::move(completion));
    PlekCoreUtils::ThreadUtils::runInThreadPool([transfer = m_transfer] { transfer->Run(); }, "HttpDownloader");
    return true;
}

void HttpDownloaderMsgQueue::CancelCurrentTransfer() {
    if (m_transfer) {
        m_transfer->Cancel();
        m_transfer.reset();
    }
}

}  // namespace quelvoutils
