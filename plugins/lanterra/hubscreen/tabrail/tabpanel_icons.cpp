// TabPanel: the buttons' icons. The fallback picture shows at once; an address then
// gives a local file, or a download into a temporary file of the panel's own that is
// loaded into the button and deleted. An address with the theme placeholder is kept and
// resolved again when the theme changes. One download per button: a newer address
// cancels the one under way.

#include "common/pluginmodule.h"
#include "hubscreen/tabrail/tabbuttonitem.h"
#include "hubscreen/tabrail/tabiconaddress.h"
#include "hubscreen/tabrail/tabpanel.h"
#include "oq/skincolorutils.h"
#include "oq/vexaapp.h"
#include "oq/vexamessages.h"
#include "quelvoutils/fileutils.h"
#include "quelvoutils/stringutils.h"

namespace {

constexpr int kIconSize = 24;

bool HighContrastSeen() {
    return OQ::CVexaApp::GetCurrentSession()->GetAppValue(OQ::CVexaApp::HighContrastValue) != 0;
}

void RemoveBackgroundPicture(HVEXAWND button) { vexaSendMessage(button, VEXAM_SETPICTURE, 0, 0); }

}  // namespace

void TabPanel::SetTabIcon(HVEXAWND button, const wchar_t* iconAddress, UINT pictureId, HINSTANCE pictureModule,
                          bool flag) {
    if (m_hVexaWnd == nullptr) {
        return;
    }
    CancelDownloadsOf(button);
    SetDefaultIcon(button, pictureId, pictureModule);
    const std::wstring address = iconAddress != nullptr ? iconAddress : L"";
    if (address.empty() || !HasThemePlaceholder(address)) {
        m_iconInfos.erase(button);
    }
    if (address.empty()) {
        return;
    }
    if (HasThemePlaceholder(address)) {
        m_iconInfos[button] = TabIconInfo{address, pictureId, pictureModule, flag};
    }
    const std::wstring resolved = WithIconTheme(address, static_cast<int>(SkinColorUtils::GetCurrentTheme()));
    const TabIconSource source = IconSourceOf(resolved);
    switch (source.kind) {
        case TabIconSource::Kind::LocalFile:
            if (quelvoutils::FileUtils::fileExists(quelvoutils::toString(source.path))) {
                LoadIconFromFile(button, source.path, false);
            }
            return;
        case TabIconSource::Kind::Nothing:
            return;
        case TabIconSource::Kind::Download:
            StartDownload(button, resolved, pictureId, pictureModule, flag);
            return;
    }
}

void TabPanel::StartDownload(HVEXAWND button, const std::wstring& address, UINT pictureId, HINSTANCE module,
                             bool flag) {
    std::shared_ptr<ImageDownloader> downloader = ImageDownloader::Create(
        address, flag,
        [panel = weak_from_this()](std::shared_ptr<ImageDownloader> done, const std::wstring& path) {
            if (const std::shared_ptr<TabPanel> alive = panel.lock()) {
                alive->OnIconDownloaded(done, path);
            }
        });
    if (downloader) {
        m_pendingIcons.emplace(std::move(downloader), PendingIcon{button, pictureId, module});
    }
}

// The picture of the host's module, else the library's picture of a tab without one.
void TabPanel::SetDefaultIcon(HVEXAWND button, UINT pictureId, HINSTANCE module) {
    TabButtonItem* item = ItemOfWindow(button);
    if (IsUnknownButton(item)) {
        return;
    }
    const OQ::CVexaButtonT face(button);
    face.SetForePic(module != nullptr ? pictureId : static_cast<UINT>(m_defaultIconId),
                    module != nullptr ? module : PluginModule::Instance());
    face.SetForePicSize(kIconSize, kIconSize);
    item->ApplyLabelLayout(m_showLabels);
    item->SetIconImage(nullptr);
    if (HighContrastSeen()) {
        RemoveBackgroundPicture(button);
    }
}

// A file that cannot be read as a picture leaves the fallback. Only the panel's own
// temporary files are deleted once loaded.
void TabPanel::LoadIconFromFile(HVEXAWND button, const std::wstring& path, bool temporaryFile) {
    TabButtonItem* item = ItemOfWindow(button);
    if (IsUnknownButton(item)) {
        return;
    }
    auto image = std::make_shared<OQ::CImageT<1>>(ImageCreateFromFile(path.c_str()));
    if (image->IsNull()) {
        return;
    }
    OQ::CVexaButtonT(button).SetForePic(0, nullptr);
    item->SetIconImage(std::move(image));
    if (temporaryFile) {
        quelvoutils::FileUtils::removeFile(quelvoutils::toString(path));
    }
    if (HighContrastSeen()) {
        RemoveBackgroundPicture(button);
    }
}

void TabPanel::OnIconDownloaded(const std::shared_ptr<ImageDownloader>& downloader, const std::wstring& path) {
    const auto found = m_pendingIcons.find(downloader);
    if (m_hVexaWnd == nullptr || found == m_pendingIcons.end()) {
        return;
    }
    if (!path.empty()) {
        LoadIconFromFile(found->second.button, path, true);
    }
    m_pendingIcons.erase(found);
}

void TabPanel::CancelDownloads() {
    for (const auto& [downloader, pending] : m_pendingIcons) {
        downloader->Cancel();
    }
    m_pendingIcons.clear();
}

void TabPanel::CancelDownloadsOf(HVEXAWND button) {
    std::erase_if(m_pendingIcons, [button](const auto& pending) {
        if (pending.second.button != button) {
            return false;
        }
        pending.first->Cancel();
        return true;
    });
}

bool TabPanel::IsUnknownButton(const TabButtonItem* item) const {
    if (item == nullptr) {
        return true;
    }
    for (const auto& [tabId, entry] : m_tabs) {
        if (entry->m_button == item) {
            return false;
        }
    }
    return true;
}

// Each themed address again, with the new theme's name.
void TabPanel::ResolveThemedIcons() {
    const std::map<HVEXAWND, TabIconInfo> themed = m_iconInfos;
    for (const auto& [button, info] : themed) {
        SetTabIcon(button, info.address.c_str(), info.pictureId, info.module, info.flag);
    }
}
