#pragma once

#include "WindowModule/Split/SplitColors.h"
#include "widgets/WyCustomDialog.h"

#include <vector>

class QBoxLayout;
class QSpinBox;

namespace WindowModule {

class CWndSplitConfig;
class QEditSplitControl;
class QThumbSplitButton;
struct WndSplitLayout_t;

/// Makes a custom split from one of the built-in layouts, and adds it to the store unless it is there already.
class QCustomSplitDlg : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    QCustomSplitDlg(CWndSplitConfig* pSplitConfig, QWidget* pParent, int iMaxWndCount);

public slots:
    /// Starts again from the built-in layout with that id.
    void SelectPreset(int id);
    // One for each preset button, by its window count
    void OnSplit_1() { SelectPreset(0); }
    void OnSplit_4() { SelectPreset(1); }
    void OnSplit_6() { SelectPreset(2); }
    void OnSplit_8() { SelectPreset(3); }
    void OnSplit_9() { SelectPreset(4); }
    void OnSplit_13() { SelectPreset(5); }
    void OnSplit_16() { SelectPreset(6); }
    void OnSplit_20() { SelectPreset(7); }
    void OnSplit_25() { SelectPreset(8); }
    void OnSplit_36() { SelectPreset(9); }
    void OnSplit_64() { SelectPreset(10); }
    void OnRowChanged(int nRow);
    void OnColChanged(int nCol);
    void OnOK();
    void OnBtnCancelClicked();
    void OnCloseBtmClicked() override;

signals:
    /// A new layout is now the last of the store's custom layouts.
    void sgnCustomSplitChanged();
    /// The result is that custom layout.
    void sgnCustomSplitNoChanged(int nIndex);
    /// The result is the built-in layout with so many windows.
    void sgnNormalSplit(int iWndCount);

private:
    QWidget* CreatePresetList();
    QLayout* CreateEditor();
    /// strName names the label "lbl…" and the spin box "spin…".
    QSpinBox* AddSpinBox(QBoxLayout* pGroup, const QString& strLabel, const QString& strName);
    /// Sets the spin box back to the nearest bound when the value lies outside 1 to the largest dimension.
    bool KeepInBounds(QSpinBox* pSpin, int iValue);
    void ApplyColors();
    WndSplitLayout_t EditedLayout() const;
    void ShowDimensions();
    bool IsNormalSplit(const WndSplitLayout_t& layout) const;
    void AddCustomSplit(const WndSplitLayout_t& layout);

    CWndSplitConfig* const m_pSplitConfig;
    const int m_iMaxDimension;
    SplitDlgColors m_colors;
    std::vector<QThumbSplitButton*> m_presets;
    QEditSplitControl* m_pCanvas = nullptr;
    QSpinBox* m_pRowSpin = nullptr;
    QSpinBox* m_pColSpin = nullptr;
};

} // namespace WindowModule
