#pragma once

#include "WindowModule/Cover/BaseShadeWnd.h"

#include <QPixmap>

namespace WindowModule {

/// The strip that says which stream a live window is changing to.
class CExchangeStreamWgt : public CBaseShadeWnd
{
    Q_OBJECT

public:
    static constexpr int Height = 48;

    explicit CExchangeStreamWgt(QWidget* pParent);

    /// 1 main stream, 2 sub stream 1, 3 sub stream 2; anything else leaves the text as it is. The window shows the
    /// shade afterwards, so nothing is repainted here.
    void SetStreamText(int iStreamType);
    QString GetStreamText() const { return m_strText; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QString m_strText;
    QPixmap m_background;
};

} // namespace WindowModule
