#pragma once

#include "MonitorUI/UI/EventInfoView/Private/ThumbBrowser.h"

namespace MonitorUI {

class CFullScreenTip;

/// An alarm's pictures over the whole screen, where they can be zoomed and dragged.
class CThumbViewer : public CThumbBrowser
{
    Q_OBJECT

public:
    explicit CThumbViewer(QWidget* parent = nullptr);

    /// Takes the picture without rules, and draws them on a copy of its own.
    void AddPicture(const QString& strFile, const QString& strSource) override;
    /// Shows one file that belongs to no alarm.
    void SetLocalPicture(const QString& strFile);
    void Clear() override;
    QString GetAlarmCode() const { return m_stuAlarm.strAlarmCode; }

    /// Opens on the screen of `pReference`, at the picture `iIndex`.
    void ShowViewer(const QWidget* pReference, bool bRulesShown, int iIndex);

    /// Asks where to, and tells how it went.
    static void SavePictureAs(QString strPicture);

signals:
    void SgnThumbViewClose();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildForm();
    void AdjustThumbListWidth();
    void UpdateToolButtons();
    void OnClickDownloadPic();

    QPushButton* m_pZoomOut;
    QPushButton* m_pZoomIn;
    CFullScreenTip* m_pFullScreenTip;
    QString m_strLocalPicture;
};

} // namespace MonitorUI
