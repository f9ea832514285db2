#include "facade/VideoColorAdjustCtrl.h"

#include "widgets/WySliders.h"

#include <QFormLayout>

namespace Vicore {

using VideoLogical::VideoColor_t;

namespace {

constexpr int DialogWidth = 420;

} // namespace

CVideoColorAdjustCtrl::CVideoColorAdjustCtrl(const VideoColor_t& color, QWidget* pParent)
    : WyCustomDialog(OkCancel | Other, pParent)
{
    setObjectName("LocalColorDialog");
    SetTitle(tr("Adjust Local Image"));
    SetButtonText(Other, tr("Default"));
    setFixedWidth(DialogWidth);

    auto* pForm = new QFormLayout(GetCentralWidget());
    pForm->setContentsMargins(24, 20, 24, 20);
    pForm->setSpacing(16);
    for (const auto& [strName, pField] :
         {std::pair(tr("Brightness"), &VideoColor_t::iBrightness), std::pair(tr("Contrast"), &VideoColor_t::iContrast),
          std::pair(tr("Saturation"), &VideoColor_t::iSaturation), std::pair(tr("Hue"), &VideoColor_t::iHue)}) {
        auto* pSlider = new WYGUI::WySlider;
        pSlider->setRange(0, VideoColor_t::Max);
        pSlider->setValue(color.*pField);
        connect(pSlider, &QSlider::valueChanged, this, &CVideoColorAdjustCtrl::ReportColor);
        pForm->addRow(strName, pSlider);
        m_sliders.emplace_back(pSlider, pField);
    }

    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &QDialog::accept);
    connect(this, &WyCustomDialog::SignalOtherButtonClicked, this, [this] { ShowColor({}); });
    connect(this, &QDialog::rejected, this, [this, color] { ShowColor(color); });
}

void CVideoColorAdjustCtrl::ShowColor(const VideoColor_t& color)
{
    for (const auto& [pSlider, pField] : m_sliders)
        pSlider->setValue(color.*pField);
}

void CVideoColorAdjustCtrl::ReportColor()
{
    VideoColor_t color;
    for (const auto& [pSlider, pField] : m_sliders)
        color.*pField = pSlider->value();
    emit SignalColorValueChange(color);
}

} // namespace Vicore
