#include "WindowModule/Utils/OnvifFisheyeConfigPop.h"

#include "WindowModule/Control/Video/ViewFiles.h"
#include "WindowModule/Utils/FishEyePaintLabel.h"
#include "WindowModule/Window/BaseVideoWnd.h"
#include "widgets/WyMessageNotify.h"

#include <QVBoxLayout>

namespace WindowModule {

namespace {

constexpr QSize DialogSize(862, 712);
constexpr QSize FormSize(862, 604);
constexpr QMargins FormMargins(32, 18, 32, 20);
constexpr int LabelFontPoints = 80;

void Notify(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

} // namespace

COnvifFisheyeConfigPop::COnvifFisheyeConfigPop(QWidget* pParent)
    : WyCustomDialog(StandardButtons(OkCancel) | Other, pParent), m_pLabel(new CFishEyePaintLabel)
{
    SetButtonText(Other, tr("Reset"));
    SetTitle(tr("Center Calibration"));
    SetTitleTip(tr("Center Calibration"));
    setFixedSize(DialogSize);
    setWindowFlag(Qt::Dialog);
    BuildForm();
    LoadCapture();

    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &COnvifFisheyeConfigPop::OnSignalOkButtonClicked);
    connect(this, &WyCustomDialog::SignalCancelButtonClicked, this,
            &COnvifFisheyeConfigPop::OnSignalCancelButtonClicked);
    connect(this, &WyCustomDialog::SignalOtherButtonClicked, this, &COnvifFisheyeConfigPop::OnSignalAutoButtonClicked);
    connect(m_pLabel, &CFishEyePaintLabel::OnvifPaintFishEyeCircleParameter, this,
            &COnvifFisheyeConfigPop::OnvifPaintFishEyeCircleParameter);
    QFont font = m_pLabel->font();
    font.setPointSize(LabelFontPoints);
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    m_pLabel->setFont(font);
    setObjectName("COnvifFisheyeConfigPop");
}

void COnvifFisheyeConfigPop::BuildForm()
{
    QWidget* pForm = GetCentralWidget();
    pForm->setWindowTitle("OnvifFisheyeConfigPop");
    pForm->setFixedSize(FormSize);
    auto* pFrame = new CFishEyePaintWidget;
    pFrame->setObjectName("FishEyeWidget");
    pFrame->setFixedSize(CFishEyePaintLabel::Size);
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setContentsMargins({});
    m_pLabel->setObjectName("FishEyeLabel");
    pFrameLayout->addWidget(m_pLabel);

    auto* pLayout = new QVBoxLayout(pForm);
    pLayout->setContentsMargins(FormMargins);
    pLayout->addWidget(pFrame);
}

void COnvifFisheyeConfigPop::OnSignalOkButtonClicked()
{
    // The pop-up closes whatever the outcome; a failure has been told.
    done(SaveCalibration() ? Accepted : Rejected);
}

void COnvifFisheyeConfigPop::OnSignalCancelButtonClicked()
{
    reject();
}

void COnvifFisheyeConfigPop::OnSignalAutoButtonClicked()
{
    m_pLabel->ResetCircle();
}

QString COnvifFisheyeConfigPop::CapturePath()
{
    return CBaseVideoWnd::GetVideoCaptureDir() + "OnvifFishEyeCapture.jpg";
}

void COnvifFisheyeConfigPop::LoadCapture()
{
    // Not as a QPixmap, whose cache could answer with the previous camera's capture.
    const QImage picture(CapturePath());
    if (picture.isNull()) {
        Notify(tr("Pixmap Load this capture failed."));
        return SetButtonEnable(Ok, false);
    }
    m_pictureSize = picture.size();
    m_pLabel->setPixmap(
        QPixmap::fromImage(picture.scaled(CFishEyePaintLabel::Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

bool COnvifFisheyeConfigPop::SaveCalibration()
{
    const auto circle = CircleOfFrame(m_pLabel->GetFrame(), CFishEyePaintLabel::Size, m_pictureSize);
    if (!circle) {
        Notify(tr("Detected that the current location is too far away from the central point. Please recalibrate for "
                  "accuracy."));
        return false;
    }
    if (!SaveCircleInfo(m_strChannelId, *circle)) {
        Notify(tr("Config failed,Save parameter to local failed."));
        return false;
    }
    return true;
}

} // namespace WindowModule
