#pragma once

#include "WindowModule/Cover/BaseShadeWnd.h"

class QLabel;
class QPushButton;

namespace WindowModule {

/// Laid over an intercom window whose call was not answered: call again, or later.
class CNoResponseWgt : public CBaseShadeWnd
{
    Q_OBJECT

public:
    explicit CNoResponseWgt(QWidget* pParent = nullptr);

    void SetDeviceText(const QString& strText);
    QString GetDeviceText() const;
    QPushButton* GetRedialButton() const { return m_pRedial; }
    QPushButton* GetLaterButton() const { return m_pLater; }

signals:
    void SgnNoResponseAccept(bool bAccept);
    void SgnResetWaitTimer();

private slots:
    void OnBtnClicked();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QWidget* m_pCentral = nullptr;
    QLabel* m_pDevice = nullptr;
    QPushButton* m_pRedial = nullptr;
    QPushButton* m_pLater = nullptr;
};

/// The time of a running call, over its window.
class CTalkTimeCover : public CBaseShadeWnd
{
    Q_OBJECT

public:
    static constexpr QSize CoverSize{100, 30};

    explicit CTalkTimeCover(QWidget* pParent = nullptr);

    void SetTimeText(const QString& strText);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QLabel* m_pLabel = nullptr;
};

} // namespace WindowModule
