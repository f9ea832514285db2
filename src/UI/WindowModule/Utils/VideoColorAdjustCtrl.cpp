/*
 * Shows four sliders whose values go to the camera when the mouse is released on one of them, with
 * no OK step. One table ties each slider to its field in the image configuration, and both reading
 * and sending walk it by index. SetChannelId must come before either, because the requests use the
 * stored channel and session. A send is skipped when the values equal those sent last.
 */
#include "WindowModule/Utils/VideoColorAdjustCtrl.h"

#include "WindowModule/Utils/DialogParts.h"
#include "base/Log.h"
#include "facade/gatekit/ChannelRequests.h"
#include "widgets/Skin.h"
#include "widgets/WySliders.h"

#include <QEvent>
#include <QPointer>

#include <QVBoxLayout>
#include <algorithm>

namespace WindowModule {

using namespace Gatekit;

namespace {

constexpr int DialogWidth = 364;
constexpr int FormMaxWidth = 384;
constexpr int FormHeight = 322;
constexpr int RowGap = 20;
constexpr int SliderHeight = 32;
constexpr int MaxValue = 100;
constexpr int DefaultValue = 50;

// The member pointer lets one loop read or write the right field for each slider.
struct SliderRow_t
{
    const char* szObjectName;
    const char* szCaption;
    int ImageConfig::*pValue;
};

// The order here is the order of m_sliders, of Values() and of m_sentValues, so an index means the
// same setting in all of them. The captions name their translation context because the table
// stands outside the class; tr() translates them when the sliders are built.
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
    SetTitleTip(tr("Adjust Device Image Parameter"));
    setFixedWidth(DialogWidth);
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);

    QWidget* pForm = GetCentralWidget();
    pForm->setMinimumWidth(DialogWidth);
    pForm->setMaximumWidth(FormMaxWidth);
    pForm->setFixedHeight(FormHeight);
    auto* pLayout = new QVBoxLayout(pForm);
    pLayout->setContentsMargins(ToolDialogMargins);
    pLayout->setSpacing(RowGap);
    for (const SliderRow_t& row : SliderRows) {
        auto* pSlider = new WYGUI::WySlider(Qt::Horizontal);
        pSlider->setObjectName(row.szObjectName);
        pSlider->setFixedHeight(SliderHeight);
        pSlider->setRange(0, MaxValue);
        pSlider->setPageStep(1);
        // No handler is connected to the value of a slider, so setting it from code, here or in
        // GetImageConfig, sends nothing.
        pSlider->setValue(DefaultValue);
        pSlider->installEventFilter(this);
        pLayout->addLayout(CaptionedField(tr(row.szCaption), pSlider));
        m_sliders.push_back(pSlider);
    }
    connect(this, &WyCustomDialog::SignalOtherButtonClicked, this, &CVideoColorAdjustCtrl::OnBtnDefualtClicked);
    RMX::ApplyStyleSheet(this, "viewcore/VideoDialog");
}

/// A release of the mouse on an enabled slider sends; the keys and a drag without release do not.
bool CVideoColorAdjustCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Events of other watched objects go to the base class.
    const auto* pSlider = qobject_cast<QSlider*>(pWatched);
    if (!pSlider || std::find(m_sliders.begin(), m_sliders.end(), pSlider) == m_sliders.end())
        return WyCustomDialog::eventFilter(pWatched, pEvent);
    if (pSlider->isEnabled() && pEvent->type() == QEvent::MouseButtonRelease) {
        // Later, because a slow request runs the event loop, and the slider must have finished its own event by then.
        QMetaObject::invokeMethod(this, &CVideoColorAdjustCtrl::OnSliderValueChange, Qt::QueuedConnection);
    }
    // Not consumed, so the slider still handles the release itself and ends its drag.
    return false;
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

    // The dialog may have been destroyed while the request ran the event loop, so self is tested
    // before the sliders are touched. The result code is a local and can be returned either way.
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
    // Moving the sliders from code causes no mouse release, so the send is started here. It is
    // still skipped if four times 50 was what went out last.
    OnSliderValueChange();
}

void CVideoColorAdjustCtrl::OnSliderValueChange()
{
    // All four values travel together: after 50, 50, 50, 50, dragging the brightness to 70 sends
    // 70, 50, 50, 50. A click that moves nothing ends at the comparison.
    const std::vector<int> values = Values();
    if (values == m_sentValues)
        return;
    // They count as sent even when the device refuses them; the user moves a slider to send again.
    m_sentValues = values;

    ImageConfig config;
    config.strChannelId = m_strChannelId;
    for (std::size_t i = 0; i < values.size(); ++i)
        config.*SliderRows[i].pValue = values[i];

    // After this call only the local result is used, since the dialog may be gone by then.
    const int iResult =
        CGatekit::GetInstance().ExecuteFuncs(CTesselModule::PacketUpdateImageConfig(config, m_iSessionId), {},
                                             tr("Failed to configure the image parameter"), this);
    if (iResult != 0)
        KLOG_ERROR("Update image config error[%d].", iResult);
}

} // namespace WindowModule
