#include "WindowModule/Split/CustomSplitDlg.h"

#include "WindowModule/Split/EditSplitControl.h"
#include "WindowModule/Split/ThumbSplitButton.h"
#include "WindowModule/Split/WndSplitConfig.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WySpinBox.h"

#include <QBoxLayout>
#include <QLabel>

#include <cmath>

namespace WindowModule {

namespace {

constexpr QSize DialogSize(898, 590);
constexpr QSize SpinBoxSize(120, 32);
constexpr int DefaultWndCount = 4;

// The preset buttons' slots, by built-in layout id.
constexpr void (QCustomSplitDlg::*PresetSlots[])() = {
    &QCustomSplitDlg::OnSplit_1,  &QCustomSplitDlg::OnSplit_4,  &QCustomSplitDlg::OnSplit_6,
    &QCustomSplitDlg::OnSplit_8,  &QCustomSplitDlg::OnSplit_9,  &QCustomSplitDlg::OnSplit_13,
    &QCustomSplitDlg::OnSplit_16, &QCustomSplitDlg::OnSplit_20, &QCustomSplitDlg::OnSplit_25,
    &QCustomSplitDlg::OnSplit_36, &QCustomSplitDlg::OnSplit_64,
};
static_assert(std::size(PresetSlots) == NormalSplitCounts.size());

QBoxLayout* MakeBox(QBoxLayout::Direction eDirection, QWidget* pParent, int iSpacing, const QMargins& margins = {})
{
    auto* pLayout = new QBoxLayout(eDirection, pParent);
    pLayout->setSpacing(iSpacing);
    pLayout->setContentsMargins(margins);
    return pLayout;
}

} // namespace

QCustomSplitDlg::QCustomSplitDlg(CWndSplitConfig* pSplitConfig, QWidget* pParent, int iMaxWndCount)
    : WyCustomDialog(OkCancel, pParent), m_pSplitConfig(pSplitConfig), m_iMaxDimension(int(std::sqrt(iMaxWndCount)))
{
    setObjectName("QCustomSplitDlg");
    SetTitle(tr("Custom Split"));
    setFocusPolicy(Qt::StrongFocus);
    RMX::ApplyStyleSheet(this, "WindowModule/CustomSplitWidget");

    QBoxLayout* pLayout = MakeBox(QBoxLayout::LeftToRight, GetCentralWidget(), 20, {32, 20, 32, 20});
    pLayout->addWidget(CreatePresetList());
    pLayout->addLayout(CreateEditor(), 1);
    resize(DialogSize);
    ApplyColors();
    SelectPreset(NormalSplitIdOf(DefaultWndCount));

    connect(m_pRowSpin, qOverload<int>(&QSpinBox::valueChanged), this, &QCustomSplitDlg::OnRowChanged);
    connect(m_pColSpin, qOverload<int>(&QSpinBox::valueChanged), this, &QCustomSplitDlg::OnColChanged);
    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &QCustomSplitDlg::OnOK);
    connect(this, &WyCustomDialog::SignalCancelButtonClicked, this, &QCustomSplitDlg::OnBtnCancelClicked);
}

QWidget* QCustomSplitDlg::CreatePresetList()
{
    auto* pList = new QWidget;
    pList->setObjectName("wgtSplitBtns");
    QBoxLayout* pLayout = MakeBox(QBoxLayout::TopToBottom, pList, 4, QMargins() + 20);

    for (int id = 0; id < int(NormalSplitCounts.size()); ++id) {
        const WndSplitLayout_t* pPreset = m_pSplitConfig->GetNormalSplit(id);
        auto* pButton = new QThumbSplitButton(pList);
        pButton->setObjectName(QString("btnSplit_%1").arg(pPreset->count));
        pButton->SetSplitLayout(pPreset);
        pButton->SetNumber(pPreset->count);
        pButton->setHidden(std::max(pPreset->rows, pPreset->cols) > m_iMaxDimension);
        connect(pButton, &QThumbSplitButton::sgnClicked, this, PresetSlots[id]);
        pLayout->addWidget(pButton);
        m_presets.push_back(pButton);
    }
    pLayout->addStretch();
    return pList;
}

QLayout* QCustomSplitDlg::CreateEditor()
{
    QBoxLayout* pSpinRow = MakeBox(QBoxLayout::LeftToRight, nullptr, 12);
    m_pRowSpin = AddSpinBox(pSpinRow, tr("Row"), "spinRow");
    m_pColSpin = AddSpinBox(pSpinRow, tr("Column"), "spinCol");
    pSpinRow->addStretch();

    auto* pFrame = new QWidget;
    pFrame->setObjectName("pEditWidget");
    m_pCanvas = new QEditSplitControl(pFrame, SplitCanvas_Edit);
    m_pCanvas->setObjectName("pEditSplitCtrl");
    MakeBox(QBoxLayout::TopToBottom, pFrame, 0, QMargins() + 2)->addWidget(m_pCanvas);

    QBoxLayout* pLayout = MakeBox(QBoxLayout::TopToBottom, nullptr, 20);
    pLayout->addLayout(pSpinRow);
    pLayout->addWidget(pFrame, 1);
    return pLayout;
}

QSpinBox* QCustomSplitDlg::AddSpinBox(QBoxLayout* pRow, const QString& strLabel, const QString& strName)
{
    auto* pSpinBox = new WYGUI::WySpinBox;
    pSpinBox->setObjectName(strName);
    pSpinBox->setFixedSize(SpinBoxSize);
    pSpinBox->setRange(1, m_iMaxDimension);
    pRow->addWidget(new QLabel(strLabel));
    pRow->addWidget(pSpinBox);
    pRow->addSpacing(8);
    return pSpinBox;
}

void QCustomSplitDlg::ApplyColors()
{
    SplitDlgColors colors;
    ReadSplitColors(ColorConfigPath(), colors);
    m_pCanvas->SetEditColors(colors);
    for (QThumbSplitButton* pPreset : m_presets)
        pPreset->SetColors(colors);
}

// Editing

WndSplitLayout_t QCustomSplitDlg::EditedLayout() const
{
    WndSplitLayout_t layout;
    m_pCanvas->GetSplitLayout(layout);
    return layout;
}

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
    m_pRowSpin->setValue(layout.rows);
    m_pColSpin->setValue(layout.cols);
}

void QCustomSplitDlg::OnRowChanged(int nRow)
{
    const int iChange = qBound(1, nRow, m_iMaxDimension) - EditedLayout().rows;
    for (int i = 0; i < std::abs(iChange); ++i)
        iChange > 0 ? m_pCanvas->AddRow() : m_pCanvas->RemoveRow();
}

void QCustomSplitDlg::OnColChanged(int nCol)
{
    const int iChange = qBound(1, nCol, m_iMaxDimension) - EditedLayout().cols;
    for (int i = 0; i < std::abs(iChange); ++i)
        iChange > 0 ? m_pCanvas->AddColumn() : m_pCanvas->RemoveColumn();
}

// Leaving

void QCustomSplitDlg::OnOK()
{
    const WndSplitLayout_t layout = EditedLayout();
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
    emit sgnCustomSplitNoChanged(int(known - customs.begin()));
}

bool QCustomSplitDlg::IsNormalSplit(const WndSplitLayout_t& layout) const
{
    return layout.count == 1 || layout == *m_pSplitConfig->GetNormalSplit(NormalSplitIdOf(layout.count));
}

void QCustomSplitDlg::AddCustomSplit(const WndSplitLayout_t& layout)
{
    m_pSplitConfig->GetCustomSplits().push_back(layout);
    if (!m_pSplitConfig->SaveCustomSplit()) {
        m_pSplitConfig->GetCustomSplits().pop_back();
        WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("Failed to save."));
        return;
    }
    accept();
    emit sgnCustomSplitChanged();
}

void QCustomSplitDlg::OnBtnCancelClicked()
{
    SelectPreset(NormalSplitIdOf(DefaultWndCount));
    reject();
}

void QCustomSplitDlg::OnCloseBtmClicked()
{
    WyCustomDialog::OnCloseBtmClicked();
    m_pCanvas->RestoreSavedLayout();
    ShowDimensions();
}

} // namespace WindowModule
