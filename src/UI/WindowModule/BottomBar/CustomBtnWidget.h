#pragma once

#include "widgets/WyButtons.h"

#include <QWidget>
#include <QPointer>
#include <QSize>

#include <memory>
#include <vector>

class QAbstractButton;

namespace WindowModule {

/// One soft-trigger button.
struct CustomBtnInfo_t
{
    QString strIconKey;
    QString strToolTip;
    QSize size{20, 20};
    int iId = 0;
};

/// A soft-trigger button that knows which trigger it stands for.
class CCustomButton : public WYGUI::WyGhostButton
{
    Q_OBJECT

public:
    using WyGhostButton::WyGhostButton;

    void SetBtnInfo(const CustomBtnInfo_t& info) { m_info = info; }
    CustomBtnInfo_t GetBtnInfo() const { return m_info; }

private:
    CustomBtnInfo_t m_info;
};

/// Columns and rows of the pop-up's grid for that many buttons; beyond a hundred they run on in one row.
QSize PopupGridSize(int iButtons);
/// Where the pop-up opens, from the global bottom-right corner of its strip and the screen's available area.
QRect PopupGeometry(const QPoint& stripCorner, const QSize& popup, const QRect& screen);

/// The soft triggers that found no room in their strip, as a nearly square grid. It hides itself when the user
/// turns to another window.
class CCustomBtnPopView : public QWidget
{
    Q_OBJECT

public:
    explicit CCustomBtnPopView(QWidget* pParent);

    /// An empty list leaves the pop-up as large as it was.
    void SetButtons(const std::vector<CustomBtnInfo_t>& buttons);

signals:
    void SignalBtnClicked(int nBtnIndex);

private slots:
    void OnCustomBtnClicked();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void LayoutButtons();

    QWidget* m_pIcons; // "wgtIcon", where the buttons sit
    std::vector<CCustomButton*> m_buttons;
};

/// A row of soft-trigger buttons; those that do not fit go behind a "More" button.
class CCustomBtnWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CCustomBtnWidget(QWidget* pParent = nullptr);
    ~CCustomBtnWidget() override;

    void AddButton(const CustomBtnInfo_t& info);
    int GetBtnCount() const { return int(m_entries.size()); }
    void SetSmallMode(bool bSmall) { m_bSmallMode = bSmall; }
    /// The strip takes no more of it than a step per button.
    void SetAvailableWidth(int iWidth);
    bool IsPopupVisible() const { return m_pPopView && m_pPopView->isVisible(); }
    /// Puts as many buttons into the row as its width allows; the rest wait behind "More".
    void RefreshLayout();

signals:
    void SignalBtnClicked(int nBtnIndex);

public slots:
    void OnShowPopup();

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    struct Ui_t;
    struct Entry_t
    {
        CustomBtnInfo_t info;
        QPointer<WYGUI::WyGhostButton> pButton;
    };

    int Step() const;
    /// Shows the entries below the cut, and the More button when some are left over.
    void UpdateMoreVisibility(int iCut);

    std::unique_ptr<Ui_t> m_pUi;
    std::vector<Entry_t> m_entries;
    CCustomBtnPopView* m_pPopView = nullptr;
    bool m_bSmallMode = false;
};

} // namespace WindowModule
