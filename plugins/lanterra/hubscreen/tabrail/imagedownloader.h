#pragma once
// One download of a tab's icon: the address into a temporary file of its own, with the
// client utility library's downloader that reports on the UI thread. The file is made
// when the download starts, exclusively ("temp_quelvo_image" and a random number in the
// user's temporary folder, which only the user can reach), and the downloader removes
// it when it goes (the panel has loaded it by then, or the download failed or was
// dropped). The completion gets the file's path when the download brought a file with
// something in it, an empty path otherwise; it is not called once the download is
// cancelled or its downloader has gone.

#include <functional>
#include <memory>
#include <string>

#include "quelvoutils/httpdownloader.h"

class ImageDownloader : public std::enable_shared_from_this<ImageDownloader> {
public:
    using Completion = std::function<void(std::shared_ptr<ImageDownloader>, const std::wstring&)>;

    // A download under way, or none when no temporary file could be made (nothing is
    // downloaded then).
    static std::shared_ptr<ImageDownloader> Create(const std::wstring& address, bool flag, Completion onDone);

    ImageDownloader(std::wstring address, Completion onDone);
    ~ImageDownloader();
    ImageDownloader(const ImageDownloader&) = delete;
    ImageDownloader& operator=(const ImageDownloader&) = delete;

    void OnDownloadComplete(quelvoutils::HttpDownloader::HttpDownloadResultEnum::HttpDownloadResult result);
    // The completion is not wanted any more: the transfer stops.
    void Cancel();

    const std::wstring& GetPath() const { return m_path; }
    const std::wstring& GetUrl() const { return m_url; }

private:
    bool MakeTemporaryFile();
    void Start(bool flag);

    bool m_active = true;
    std::wstring m_path;
    quelvoutils::HttpDownloaderMsgQueue m_downloader;
    std::wstring m_url;
    Completion m_onDone;
};

// What the downloader calls: the download's result goes to its ImageDownloader while
// that still exists.
struct DownloadCompleteFunctor {
    std::weak_ptr<ImageDownloader> downloader;
    void operator()(quelvoutils::HttpDownloader::HttpDownloadResultEnum::HttpDownloadResult result) const;
};
