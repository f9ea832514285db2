#pragma once

#include "WindowModule/Cover/BaseShadeWnd.h"
#include "api/video/VideoRecords.h"

class QLabel;

namespace WindowModule {

/// The strip that says which stream a live window is changing to.
class CExchangeStreamWgt : public CBaseShadeWnd
{
    Q_OBJECT

public:
    static constexpr int Height = 48;

    explicit CExchangeStreamWgt(QWidget* pParent);

    /// Anything but one of the three streams leaves the text as it is.
    void SetStreamText(VideoLogical::StreamType_e eStreamType);

private:
    QLabel* const m_pText;
};

} // namespace WindowModule
