#pragma once

#include "MonitorUI/UI/EventInfoView/Private/ThumbBrowser.h"

#include <map>
#include <memory>

namespace MonitorUI {

class CThumbViewer;

/// The picture area of the snapshot pane, from which the full-screen viewer opens.
class CThumbCtrl : public CThumbBrowser
{
    Q_OBJECT

public:
    enum class ShowMode_e { PictureOnTop = 0, StripOnTop = 1 };

    explicit CThumbCtrl(QWidget* parent = nullptr);
    ~CThumbCtrl() override;

    void SetShowMode(ShowMode_e eMode);
    /// True puts the download button on the picture, false into the row of tools.
    void SetDownloadEnabled(bool bOnPicture);
    void AddPicture(const QString& strFile, const QString& strSource) override;
    /// The pictures' files by their order of arrival, from 1.
    std::map<int, std::string> GetPicPathMap() const;

    bool IsThumbViewerShown() const;
    bool IsThumbViewerIdle() const;
    void CloseThumbViewer();

private:
    void OnBtnFullClicked();

    QBoxLayout* m_pLayout;
    QPushButton* m_pDownloadButton = nullptr;
    std::unique_ptr<CThumbViewer> m_pThumbViewer;
};

} // namespace MonitorUI
