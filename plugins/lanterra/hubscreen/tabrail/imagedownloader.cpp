#include "hubscreen/tabrail/imagedownloader.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "quelvoutils/fileutils.h"
#include "quelvoutils/stringutils.h"

namespace {

constexpr const wchar_t* kFilePrefix = L"temp_quelvo_image";
constexpr int kNameAttempts = 8;

}  // namespace

std::shared_ptr<ImageDownloader> ImageDownloader::Create(const std::wstring& address, bool flag, Completion onDone) {
    auto downloader = std::make_shared<ImageDownloader>(address, std::move(onDone));
    if (!downloader->MakeTemporaryFile()) {
        return nullptr;
    }
    downloader->Start(flag);
    return downloader;
}

ImageDownloader::ImageDownloader(std::wstring address, Completion onDone)
    : m_url(std::move(address)), m_onDone(std::move(onDone)) {}

// The transfer stops first, so that nothing writes into the file once it is gone.
ImageDownloader::~ImageDownloader() {
    m_active = false;
    m_downloader.CancelCurrentTransfer();
    if (!m_path.empty()) {
        quelvoutils::FileUtils::removeFile(quelvoutils::toString(m_path));
    }
}

// A name nobody else can have taken: the file is made only when no file of that name
// exists, so that the download never writes into (or later deletes) a file it did not
// make.
bool ImageDownloader::MakeTemporaryFile() {
    const std::wstring folder = quelvoutils::FileUtils::getUserTempDirectory();
    if (folder.empty()) {
        return false;
    }
    std::random_device random;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const auto number = static_cast<std::int32_t>(random());
        const std::wstring path = folder + kFilePrefix + std::to_wstring(number);
        if (FILE* file = std::fopen(quelvoutils::toString(path).c_str(), "wbx")) {
            std::fclose(file);
            m_path = path;
            return true;
        }
    }
    return false;
}

void ImageDownloader::Start(bool flag) {
    m_downloader.DownloadToFile(quelvoutils::toString(m_url), quelvoutils::toString(m_path), nullptr,
                                DownloadCompleteFunctor{weak_from_this()}, 0, flag);
}

// A download that brought nothing gives up its file at once.
void ImageDownloader::OnDownloadComplete(quelvoutils::HttpDownloader::HttpDownloadResultEnum::HttpDownloadResult result) {
    if (!m_active || !m_onDone) {
        return;
    }
    const std::string path = quelvoutils::toString(m_path);
    const bool good = result == quelvoutils::HttpDownloader::HttpDownloadResultEnum::HTTP_DOWNLOAD_SUCCESS &&
                      quelvoutils::FileUtils::fileSize(path) > 0;
    if (!good) {
        quelvoutils::FileUtils::removeFile(path);
    }
    m_onDone(shared_from_this(), good ? m_path : std::wstring());
}

void ImageDownloader::Cancel() {
    m_active = false;
    m_downloader.CancelCurrentTransfer();
}

void DownloadCompleteFunctor::operator()(
    quelvoutils::HttpDownloader::HttpDownloadResultEnum::HttpDownloadResult result) const {
    if (const std::shared_ptr<ImageDownloader> alive = downloader.lock()) {
        alive->OnDownloadComplete(result);
    }
}
