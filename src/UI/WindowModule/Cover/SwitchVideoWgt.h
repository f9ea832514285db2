#pragma once

#include "WindowModule/Cover/BaseShadeWnd.h"

class QPushButton;

namespace WindowModule {

/// The button with which a live window in link mode changes to its other video.
class CSwitchVideoWgt : public CBaseShadeWnd
{
    Q_OBJECT

public:
    explicit CSwitchVideoWgt(QWidget* pParent);

    void SetSwitchChecked(bool bChecked);

signals:
    void sgnPlaySwitchVideo();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QPushButton* m_pSwitchBtn;
};

} // namespace WindowModule
