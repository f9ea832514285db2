#include "WindowModule/Utils/VideoColorAdjustCtrl.h"

#include "WindowModule/Utils/DialogParts.h"
#include "base/Log.h"
#include "facade/gatekit/ChannelRequests.h"
#include "widgets/WySliders.h"

#include <QPointer>
#include <QVBoxLayout>

namespace WindowModule {

using namespace Gatekit;

namespace {

constexpr int DialogWidth = 364;
constexpr int RowGap = 12;
constexpr int SliderHeight = 32;
constexpr int MaxValue = 100;
constexpr int DefaultValue = 50;

struct SliderRow_t
{
    const char* szObjectName;
    const char* szCaption;
    int ImageConfig::*pValue;
};

constexpr SliderRow_t SliderRows[] = {
    {"m_sliderbright", QT_TRANSLATE_NOOP("WindowModule::CVideoColorAdjustCtrl", "Brightness"),
     &ImageConfig::iBrightness},
    {"m_sliderContrast", QT_TRANSLATE_NOOP("WindowModule::CVideoColorAdjustCtrl", "Contrast"), &ImageConfig::iContrast},
    {"m_sliderSatura", QT_TRANSLATE_NOOP("WindowModule::CVideoColorAdjustCtrl", "Saturation"),
     &ImageConfig::iSaturation},
    {"m_sliderSharpness", QT_TRANSLATE_NOOP("WindowModule::CVideoColorAdjustCtrl", "Sharpness"),
     &ImageConfig::iSharpness},
};

} // namespace

CVideoColorAdjustCtrl::CVideoColorAdjustCtrl(QWidget* pParent) : WyCustomDialog(Other, pParent)
{
    setObjectName("CVideoColorAdjustCtrl");
    SetTitle(tr("Adjust Device Image Parameter"));
    SetButtonText(Other, tr("Default"));
    setFixedWidth(DialogWidth);
    setWindowModality(Qt::ApplicationModal);

    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setContentsMargins(ToolDialogMargins);
    pLayout->setSpacing(RowGap);
    for (const SliderRow_t& row : SliderRows) {
        auto* pSlider = new WYGUI::WySlider;
        pSlider->setObjectName(row.szObjectName);
        pSlider->setFixedHeight(SliderHeight);
        pSlider->setRange(0, MaxValue);
        pSlider->setPageStep(1);
        pSlider->setValue(DefaultValue);
        // Queued, because a slow request runs the event loop, and the slider must have finished its own event by then.
        connect(pSlider, &QSlider::sliderReleased, this, &CVideoColorAdjustCtrl::OnSliderValueChange,
                Qt::QueuedConnection);
        connect(pSlider, &WYGUI::WySlider::sliderClicked, this, &CVideoColorAdjustCtrl::OnSliderValueChange,
                Qt::QueuedConnection);
        pLayout->addLayout(CaptionedField(tr(row.szCaption), pSlider));
        m_sliders.push_back(pSlider);
    }
    connect(this, &WyCustomDialog::SignalOtherButtonClicked, this, &CVideoColorAdjustCtrl::OnBtnDefualtClicked);
}

void CVideoColorAdjustCtrl::SetChannelId(const std::string& strChannelId, int iSessionId)
{
    m_strChannelId = strChannelId;
    m_iSessionId = iSessionId;
}

int CVideoColorAdjustCtrl::GetImageConfig()
{
    const QPointer<CVideoColorAdjustCtrl> self(this);
    ImageConfig config;
    const int iResult = CGatekit::GetInstance().ExecuteFuncs(
        CTesselModule::PacketGetImageConfig(m_strChannelId, m_iSessionId), CTesselModule::ParseGetImageConfig(config),
        tr("Failed to get the image parameter"), this);
    if (iResult != 0)
        KLOG_ERROR("Get image config error[%d].", iResult);

    for (std::size_t i = 0; self && i < m_sliders.size(); ++i)
        m_sliders[i]->setValue(config.*SliderRows[i].pValue);
    return iResult;
}

std::vector<int> CVideoColorAdjustCtrl::Values() const
{
    std::vector<int> values;
    for (const QSlider* pSlider : m_sliders)
        values.push_back(pSlider->value());
    return values;
}

void CVideoColorAdjustCtrl::OnBtnDefualtClicked()
{
    for (QSlider* pSlider : m_sliders)
        pSlider->setValue(DefaultValue);
    OnSliderValueChange();
}

void CVideoColorAdjustCtrl::OnSliderValueChange()
{
    const std::vector<int> values = Values();
    if (values == m_sentValues)
        return;

    ImageConfig config;
    config.strChannelId = m_strChannelId;
    for (std::size_t i = 0; i < values.size(); ++i)
        config.*SliderRows[i].pValue = values[i];

    const QPointer<CVideoColorAdjustCtrl> self(this);
    const int iResult =
        CGatekit::GetInstance().ExecuteFuncs(CTesselModule::PacketUpdateImageConfig(config, m_iSessionId), {},
                                             tr("Failed to configure the image parameter"), this);
    if (iResult != 0)
        KLOG_ERROR("Update image config error[%d].", iResult);
    else if (self)
        m_sentValues = values;
}

} // namespace WindowModule
