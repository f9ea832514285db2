#pragma once

#include "WindowModule/Split/SplitColors.h"
#include "WindowModule/Split/WndSplitConfig.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QPushButton;

namespace WindowModule {

class QCustomSplitButton;
class QCustomSplitDlg;

enum SplitType_e : int {
    SplitType_Normal = 0, // the index is the id of a built-in layout
    SplitType_Custom = 1, // the index is a position among the custom layouts
};

/// How far a chooser keeps to 36 windows. Any value other than these two limits only the dialog.
enum SplitLimit_e : int {
    SplitLimit_None = 0,
    SplitLimit_Chooser = 1, // also hides the 64-window layout and disables larger custom ones
};

/// The pop-up in which the user picks a split, deletes a custom one, or opens the dialog that makes one.
class QCustomSplitWidget : public QWidget
{
    Q_OBJECT

public:
    /// iLimit is a SplitLimit_e.
    QCustomSplitWidget(const QPoint& anchor, QWidget* pParent, int iLimit = SplitLimit_None);
    ~QCustomSplitWidget() override;

    /// The pop-up's right edge lies at this global point, and its bottom just above it.
    void SetAnchorPos(const QPoint& anchor) { m_anchor = anchor; }
    /// Reads the custom layouts again and places the pop-up; call it before showing.
    void RebuildCustomButtons();
    CWndSplitConfig* GetSplitConfig() { return &m_splitConfig; }
    /// The layout that sgnCustomSplitChanged names; null when it is gone.
    const WndSplitLayout_t* GetChosenLayout(int nIndex, int nSplitType);

public slots:
    void OnNormalSplit(int iWndCount);
    void OnCustomSplitChanged();
    void OnCustomSplitNoChanged(int nIndex);

signals:
    /// nSplitType is a SplitType_e.
    void sgnCustomSplitChanged(int nIndex, int nSplitType);

protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

protected slots:
    void OnBtnEditSplitClicked();
    /// The sender is a built-in layout's button.
    void OnNormalClicked();
    /// The sender is a custom layout's button.
    void OnCustomClicked();
    /// The sender is the close mark of a custom layout's button.
    void OnCloseSubWidget();
    /// The close mark shows while the pointer is over its button.
    void OnEnter();
    void OnLeave();

private:
    /// A custom layout's button, its close mark, and the layout's position in the store.
    struct CustomEntry_t
    {
        QCustomSplitButton* pButton = nullptr;
        QPushButton* pCloseMark = nullptr;
        int nIndex = 0;
    };

    const CustomEntry_t* FindEntry(const QObject* pButton) const;
    /// Whether a layout of so many windows is hidden or disabled in the chooser.
    bool IsBeyondLimit(int iWndCount) const;
    int DialogMaxWindows() const;
    void CreateNormalButtons();
    void CreateEditButton();
    void AddCustomButton(int nIndex);
    void MoveToAnchor();

    CWndSplitConfig m_splitConfig;
    SplitBtnColors m_colors;
    QPoint m_anchor;
    const int m_iLimit;
    QWidget* const m_pRoot;
    QAbstractButton* m_pEditButton = nullptr;
    QPointer<QCustomSplitDlg> m_pDialog;
    std::vector<QCustomSplitButton*> m_normalButtons; // by built-in layout id
    std::vector<CustomEntry_t> m_customButtons;
};

} // namespace WindowModule
