/*
 * Builds a card as a column of rows and switches its field pairs between one and two columns. The
 * mode that ArrangePairs stores is what FixWidths and Pick read afterwards, so it has to be set
 * before them.
 */
#include "MonitorUI/UI/EventInfoView/Cards/FieldCard.h"

#include "widgets/Skin.h"

#include <QBoxLayout>
#include <QLabel>

namespace MonitorUI {

CFieldCard::CFieldCard(const QString& strName, QWidget* parent, int iRowSpacing, const QString& strRoot,
                       const char* szSkinFolder)
    : CBaseExentAlarmInfo(parent), m_pRows(MakeColumn(iRowSpacing))
{
    QBoxLayout* pLayout = MakeColumn(0, this);
    if (strRoot.isEmpty()) {
        pLayout->addLayout(m_pRows);
    } else {
        auto* pRoot = new QWidget;
        pRoot->setObjectName(strRoot);
        MakeColumn(0, pRoot)->addLayout(m_pRows);
        pLayout->addWidget(pRoot);
    }
    // This stretch lies outside m_pRows, so it holds the rows at the top without counting in
    // RowsHeight.
    pLayout->addStretch();

    setObjectName(strName);
    QString strSheet;
    if (RMX::loadStyleSheet(RMX::GetSkinPath(szSkinFolder, strName + ".qss"), strSheet))
        setStyleSheet(strSheet);
}

void CFieldCard::ArrangePairs(bool bSingle)
{
    m_bVertical = bSingle;
    // The search is recursive, so it also reaches pairs nested in other widgets, but not pairs
    // added later.
    for (CFieldPair* pPair : findChildren<CFieldPair*>())
        pPair->SetSingleColumn(bSingle);
}

void CFieldCard::FixWidths(int iWidth, std::initializer_list<QLabel*> labels, bool bCard)
{
    if (iWidth <= 0)
        return;
    for (QLabel* pLabel : labels)
        pLabel->setFixedWidth(iWidth);
    if (bCard && m_bVertical)
        setFixedWidth(iWidth);
}

int CFieldCard::RowsHeight() const
{
    // Drops the cached size hint, so that rows just shown or hidden are measured anew; hidden rows
    // take no height.
    m_pRows->invalidate();
    return m_pRows->sizeHint().height();
}

CFieldPair* CFieldCard::AddPair(QWidget* pFirst, QWidget* pSecond, int iVerticalSpacing, const QString& strName)
{
    auto* pPair = new CFieldPair(pFirst, pSecond, iVerticalSpacing);
    pPair->setObjectName(strName);
    AppendRow(pPair);
    return pPair;
}

void CFieldCard::AppendRow(QWidget* pRow)
{
    m_pRows->addWidget(pRow);
}

} // namespace MonitorUI
