#pragma once

#include "widgets/WyCustomDialog.h"

namespace WindowModule {

class CFishEyePaintLabel;

/// Lets the user mark the image circle of an ONVIF fisheye camera on a captured picture, and stores it in fisheye.dat.
class COnvifFisheyeConfigPop : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    /// Shows the picture at CapturePath.
    explicit COnvifFisheyeConfigPop(QWidget* pParent = nullptr);

    static QString CapturePath();
    void SetChannelId(const QString& strChannelId) { m_strChannelId = strChannelId; }

signals:
    /// Passed on from the picture.
    void OnvifPaintFishEyeCircleParameter(int x, int y, int r, unsigned int widthRatio, unsigned int heightRatio);

private slots:
    void OnSignalOkButtonClicked();
    void OnSignalCancelButtonClicked();
    /// "Reset": the circle goes back to where it started.
    void OnSignalAutoButtonClicked();

private:
    void BuildForm();
    void LoadCapture();
    bool SaveCalibration();

    CFishEyePaintLabel* const m_pLabel;
    QString m_strChannelId;
    QSize m_pictureSize;
};

} // namespace WindowModule
