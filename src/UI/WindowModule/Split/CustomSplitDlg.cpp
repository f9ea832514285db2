/*
 * Runs the dialog in which a user picks a built-in layout or edits one into a custom layout. A
 * preset button or the spin boxes change the canvas, which holds the layout being edited; the spin
 * boxes are then set from the canvas, or the canvas is brought to their values. OK reads the
 * layout back and reports it by signal as built-in, already known or newly saved. The window limit
 * given at construction bounds the rows and columns throughout, and also cuts the built-in layouts
 * in the shared store.
 */
#include "WindowModule/Split/CustomSplitDlg.h"

#include "WindowModule/Split/EditSplitControl.h"
#include "WindowModule/Split/ThumbSplitButton.h"
#include "WindowModule/Split/WndSplitConfig.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WySpinBox.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <cmath>

namespace WindowModule {

namespace {

constexpr QSize DialogSize(898, 590);
constexpr QSize SpinBoxSize(120, 32);
constexpr int LabelMinWidth = 30;
// Upper limit of the spin boxes themselves. The dialog's own dimension may be lower, and
// KeepInBounds enforces it.
constexpr int MaxSpinValue = 8;
constexpr int DefaultWndCount = 4;
// The built-in layouts up to this id are cut to the dialog's dimension, and above a dimension of 9 also the next one.
// The 64-window layout never is.
constexpr int LastCutPresetId = 8;
constexpr int WideDimension = 9;

// The preset buttons' slots, by built-in layout id.
constexpr void (QCustomSplitDlg::*PresetSlots[])() = {
    &QCustomSplitDlg::OnSplit_1,  &QCustomSplitDlg::OnSplit_4,  &QCustomSplitDlg::OnSplit_6,
    &QCustomSplitDlg::OnSplit_8,  &QCustomSplitDlg::OnSplit_9,  &QCustomSplitDlg::OnSplit_13,
    &QCustomSplitDlg::OnSplit_16, &QCustomSplitDlg::OnSplit_20, &QCustomSplitDlg::OnSplit_25,
    &QCustomSplitDlg::OnSplit_36, &QCustomSplitDlg::OnSplit_64,
};
// A built-in layout added without a slot stops the build here, where CreatePresetList would
// otherwise read past the end of the array.
static_assert(std::size(PresetSlots) == NormalSplitCounts.size());

/// Cut in the chooser's store itself, so that its host and OK's comparison see the layouts as the dialog offers them.
void CutPresetsTo(CWndSplitConfig& store, int iMaxDimension)
{
    const int iLastId = LastCutPresetId + (iMaxDimension > WideDimension ? 1 : 0);
    // With a floor of 1 the loops below leave at least one row and one column.
    const int iDimension = std::max(1, iMaxDimension);
    for (int id = 0; id <= iLastId; ++id) {
        // The result is dereferenced at once, so the store has to hold a layout for each of these
        // ids.
        WndSplitLayout_t& layout = *store.GetNormalSplit(id);
        // At dimension 4, a layout of 5 rows and 6 columns loses one row and then two columns.
        while (layout.rows > iDimension)
            layout.RemoveLastRow();
        while (layout.cols > iDimension)
            layout.RemoveLastColumn();
    }
}

// With a widget as parent the box becomes that widget's layout; with null it stays free until
// addLayout nests it. Omitted margins mean zero, not the style's defaults.
QBoxLayout* MakeBox(QBoxLayout::Direction eDirection, QWidget* pParent, int iSpacing, const QMargins& margins = {})
{
    auto* pLayout = new QBoxLayout(eDirection, pParent);
    pLayout->setSpacing(iSpacing);
    pLayout->setContentsMargins(margins);
    return pLayout;
}

} // namespace

// The side of the largest square grid within the window limit becomes the dimension: 36 windows
// give 6, and 40 also give 6 because the root is cut to an integer. The store is used at once and
// must not be null.
QCustomSplitDlg::QCustomSplitDlg(CWndSplitConfig* pSplitConfig, QWidget* pParent, int iMaxWndCount)
    : WyCustomDialog(OkCancel, pParent), m_pSplitConfig(pSplitConfig), m_iMaxDimension(int(std::sqrt(iMaxWndCount)))
{
    // Has to come before CreatePresetList, which reads the rows and columns of each layout to
    // decide whether its button is hidden.
    CutPresetsTo(*m_pSplitConfig, m_iMaxDimension);
    setObjectName("QCustomSplitDlg");
    SetTitle(tr("Custom Split"));
    setFocusPolicy(Qt::StrongFocus);
    RMX::ApplyStyleSheet(this, "WindowModule/CustomSplitWidget");

    QBoxLayout* pOuter = MakeBox(QBoxLayout::TopToBottom, GetCentralWidget(), 0, {32, 20, 32, 20});
    pOuter->setObjectName("verticalLayout");
    auto* pBody = new QWidget;
    pBody->setObjectName("widget");
    pOuter->addWidget(pBody);
    QBoxLayout* pLayout = MakeBox(QBoxLayout::LeftToRight, pBody, 20);
    pLayout->setObjectName("horizontalLayout");
    pLayout->addWidget(CreatePresetList());
    pLayout->addLayout(CreateEditor(), 1);
    resize(DialogSize);
    // Reaches the canvas and the preset buttons, so both halves of the dialog must have been built
    // by now.
    ApplyColors();
    SelectPreset(NormalSplitIdOf(DefaultWndCount));

    // Connected last, so that nothing during the setup above reaches the edit handlers.
    connect(m_pRowSpin, qOverload<int>(&QSpinBox::valueChanged), this, &QCustomSplitDlg::OnRowChanged);
    connect(m_pColSpin, qOverload<int>(&QSpinBox::valueChanged), this, &QCustomSplitDlg::OnColChanged);
    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &QCustomSplitDlg::OnOK);
    connect(this, &WyCustomDialog::SignalCancelButtonClicked, this, &QCustomSplitDlg::OnBtnCancelClicked);
}

QWidget* QCustomSplitDlg::CreatePresetList()
{
    auto* pList = new QWidget;
    pList->setObjectName("wgtSplitBtns");
    pList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    QBoxLayout* pLayout = MakeBox(QBoxLayout::TopToBottom, pList, 4, QMargins() + 20);
    pLayout->setObjectName("verticalLayout_2");

    for (int id = 0; id < int(NormalSplitCounts.size()); ++id) {
        const WndSplitLayout_t* pPreset = m_pSplitConfig->GetNormalSplit(id);
        auto* pButton = new QThumbSplitButton(pList);
        pButton->setObjectName(QString("btnSplit_%1").arg(pPreset->count));
        pButton->SetSplitLayout(pPreset);
        pButton->SetNumber(pPreset->count);
        // Layouts still too large after the cut are hidden, not left out, so an index in m_presets
        // stays equal to the layout id. SelectPreset relies on this.
        pButton->setHidden(std::max(pPreset->rows, pPreset->cols) > m_iMaxDimension);
        connect(pButton, &QThumbSplitButton::sgnClicked, this, PresetSlots[id]);
        pLayout->addWidget(pButton);
        m_presets.push_back(pButton);
    }
    pLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return pList;
}

QLayout* QCustomSplitDlg::CreateEditor()
{
    auto* pSpinArea = new QWidget;
    pSpinArea->setObjectName("widget_6");
    pSpinArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QBoxLayout* pSpinBox = MakeBox(QBoxLayout::TopToBottom, pSpinArea, 0, {0, 0, 0, 5});
    pSpinBox->setObjectName("verticalLayout_4");
    QBoxLayout* pSpins = MakeBox(QBoxLayout::LeftToRight, nullptr, 20);
    pSpins->setObjectName("horizontalLayout_7");
    pSpinBox->addLayout(pSpins);
    QBoxLayout* pRowGroup = MakeBox(QBoxLayout::LeftToRight, nullptr, 12);
    pRowGroup->setObjectName("horizontalLayout_5");
    m_pRowSpin = AddSpinBox(pRowGroup, tr("Row"), "Row");
    pSpins->addLayout(pRowGroup);
    QBoxLayout* pColGroup = MakeBox(QBoxLayout::LeftToRight, nullptr, 12);
    pColGroup->setObjectName("horizontalLayout_6");
    m_pColSpin = AddSpinBox(pColGroup, tr("Column"), "Col");
    pColGroup->addItem(new QSpacerItem(80, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pSpins->addLayout(pColGroup);

    auto* pFrame = new QWidget;
    pFrame->setObjectName("pEditWidget");
    m_pCanvas = new QEditSplitControl(pFrame, SplitCanvas_Edit);
    m_pCanvas->setObjectName("pEditSplitCtrl");
    QBoxLayout* pFrameLayout = MakeBox(QBoxLayout::TopToBottom, pFrame, 0, QMargins() + 2);
    pFrameLayout->setObjectName("verticalLayout_5");
    pFrameLayout->addWidget(m_pCanvas);

    QBoxLayout* pLayout = MakeBox(QBoxLayout::TopToBottom, nullptr, 20, {});
    pLayout->setObjectName("verticalLayout_3");
    pLayout->addWidget(pSpinArea);
    pLayout->addWidget(pFrame, 1);
    return pLayout;
}

QSpinBox* QCustomSplitDlg::AddSpinBox(QBoxLayout* pGroup, const QString& strLabel, const QString& strName)
{
    auto* pLabel = new QLabel(strLabel);
    pLabel->setObjectName("lbl" + strName);
    pLabel->setMinimumWidth(LabelMinWidth);
    pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* pSpinBox = new WYGUI::WySpinBox;
    pSpinBox->setObjectName("spin" + strName);
    pSpinBox->setFixedSize(SpinBoxSize);
    // Holds only until ShowDimensions sets the range from 1 to MaxSpinValue, which the constructor
    // brings about through SelectPreset.
    pSpinBox->setRange(0, 9);
    pGroup->addWidget(pLabel);
    pGroup->addWidget(pSpinBox);
    return pSpinBox;
}

void QCustomSplitDlg::ApplyColors()
{
    ReadSplitColors(ColorConfigPath(), m_colors);
    m_pCanvas->SetEditColors(m_colors);
    for (QThumbSplitButton* pPreset : m_presets)
        pPreset->SetColors(m_colors);
}

// Editing

WndSplitLayout_t QCustomSplitDlg::EditedLayout() const
{
    // The canvas is the one place that holds the edited layout. Reading it afresh each time saves
    // the dialog from keeping a copy in step.
    WndSplitLayout_t layout;
    m_pCanvas->GetSplitLayout(layout);
    return layout;
}

// An id outside the preset list changes nothing. Otherwise the canvas must get the layout before
// ShowDimensions, which reads the numbers back from it.
void QCustomSplitDlg::SelectPreset(int id)
{
    if (id < 0 || id >= int(m_presets.size()))
        return;
    for (QThumbSplitButton* pPreset : m_presets)
        pPreset->SetSelected(pPreset == m_presets[id]);
    m_pCanvas->SetSplitLayout(*m_pSplitConfig->GetNormalSplit(id));
    ShowDimensions();
}

void QCustomSplitDlg::ShowDimensions()
{
    const WndSplitLayout_t layout = EditedLayout();
    for (QSpinBox* pSpin : {m_pRowSpin, m_pColSpin}) {
        // Without the blocker, setRange and setValue could call OnRowChanged or OnColChanged, and
        // showing the numbers would then count as an edit of the canvas.
        const QSignalBlocker blocker(pSpin);
        pSpin->setRange(1, MaxSpinValue);
        pSpin->setValue(pSpin == m_pRowSpin ? layout.rows : layout.cols);
    }
}

bool QCustomSplitDlg::KeepInBounds(QSpinBox* pSpin, int iValue)
{
    // The corrected value comes back through valueChanged.
    if (iValue >= 1 && iValue <= m_iMaxDimension)
        return true;
    // With a maximum of 6, an entry of 8 is set to 6. That runs the change handler again with 6,
    // which does the edit, while the outer call stops on the false returned here.
    pSpin->setValue(qBound(1, iValue, m_iMaxDimension));
    return false;
}

void QCustomSplitDlg::OnRowChanged(int nRow)
{
    if (!KeepInBounds(m_pRowSpin, nRow))
        return;
    // Measured against the canvas, not the former spin value: going from 2 to 5 rows adds three,
    // and a value the canvas already has does nothing.
    const int iChange = nRow - EditedLayout().rows;
    for (int i = 0; i < std::abs(iChange); ++i)
        iChange > 0 ? m_pCanvas->AddRow() : m_pCanvas->RemoveRow();
}

void QCustomSplitDlg::OnColChanged(int nCol)
{
    if (!KeepInBounds(m_pColSpin, nCol))
        return;
    const int iChange = nCol - EditedLayout().cols;
    for (int i = 0; i < std::abs(iChange); ++i)
        iChange > 0 ? m_pCanvas->AddColumn() : m_pCanvas->RemoveColumn();
    if (iChange != 0)
        m_pCanvas->SetEditColors(m_colors);
}

// Leaving

void QCustomSplitDlg::OnOK()
{
    const WndSplitLayout_t layout = EditedLayout();
    // Tested before the limit on custom layouts, so a built-in layout can be accepted even when
    // the custom list is full.
    if (IsNormalSplit(layout)) {
        accept();
        emit sgnNormalSplit(layout.count);
        return;
    }

    const auto& customs = m_pSplitConfig->GetCustomSplits();
    if (customs.size() >= CWndSplitConfig::MaxCustomSplits)
        return;
    const auto known = std::find(customs.begin(), customs.end(), layout);
    if (known == customs.end())
        return AddCustomSplit(layout);
    accept();
    // Sends the position in the custom list counted from 0, so the third layout gives 2.
    emit sgnCustomSplitNoChanged(int(known - customs.begin()));
}

bool QCustomSplitDlg::IsNormalSplit(const WndSplitLayout_t& layout) const
{
    // A single window counts as built-in whatever else the layout holds. Any other layout has to
    // equal the built-in one looked up by its window count, so moving or merging cells without a
    // match makes it custom.
    return layout.count == 1 || layout == *m_pSplitConfig->GetNormalSplit(NormalSplitIdOf(layout.count));
}

void QCustomSplitDlg::AddCustomSplit(const WndSplitLayout_t& layout)
{
    // Added before saving because SaveCustomSplit takes no layout and works from the store. If
    // saving fails, the entry is taken out again and the dialog stays open with the edit intact.
    m_pSplitConfig->GetCustomSplits().push_back(layout);
    if (!m_pSplitConfig->SaveCustomSplit()) {
        m_pSplitConfig->GetCustomSplits().pop_back();
        WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Failed to save."));
        return;
    }
    // The dialog is accepted before the signal goes out, so receivers find its result already set.
    accept();
    emit sgnCustomSplitChanged();
}

// Returns to the four-window preset before closing, so that the same dialog shown again does not
// start with the dropped edits.
void QCustomSplitDlg::OnBtnCancelClicked()
{
    m_pCanvas->RestoreSavedLayout();
    SelectPreset(NormalSplitIdOf(DefaultWndCount));
    reject();
}

// Unlike Cancel, this selects no preset; the spin boxes are set from whatever layout the canvas
// has restored, so the restore must come first.
void QCustomSplitDlg::OnCloseBtmClicked()
{
    WyCustomDialog::OnCloseBtmClicked();
    m_pCanvas->RestoreSavedLayout();
    ShowDimensions();
}

} // namespace WindowModule
