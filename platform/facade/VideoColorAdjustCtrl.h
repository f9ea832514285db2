#pragma once

#include "api/video/VideoRecords.h"
#include "widgets/WyCustomDialog.h"

#include <vector>

class QSlider;

namespace Vicore {

/// Adjusts the colours of a picture on this computer only. Each change shows at once; cancelling takes them back.
class CVideoColorAdjustCtrl : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    explicit CVideoColorAdjustCtrl(const VideoLogical::VideoColor_t& color, QWidget* pParent = nullptr);

signals:
    void SignalColorValueChange(const VideoLogical::VideoColor_t& color);

private:
    void ShowColor(const VideoLogical::VideoColor_t& color);
    void ReportColor();

    std::vector<std::pair<QSlider*, int VideoLogical::VideoColor_t::*>> m_sliders;
};

} // namespace Vicore
