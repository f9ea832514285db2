#include "MonitorUI/UI/EventInfoView/Cards/FieldCard.h"

#include "widgets/Skin.h"

#include <QBoxLayout>

namespace MonitorUI {

CFieldCard::CFieldCard(const QString& strName, QWidget* parent, int iRowSpacing)
    : CBaseExentAlarmInfo(parent), m_pRows(MakeColumn(iRowSpacing))
{
    setObjectName(strName);
    QString strSheet;
    if (RMX::loadStyleSheet(RMX::GetSkinPath(AlarmInfoSkinFolder, "CFieldCard.qss"), strSheet))
        setStyleSheet(strSheet);

    QBoxLayout* pLayout = MakeColumn(0, this);
    pLayout->addLayout(m_pRows);
    pLayout->addStretch();
}

void CFieldCard::SetSingleColumn(bool bSingle)
{
    m_bVertical = bSingle;
    for (CFieldPair* pPair : findChildren<CFieldPair*>())
        pPair->SetSingleColumn(bSingle);
}

void CFieldCard::SetValueWidth(int iWidth)
{
    constexpr int ColumnGap = 12;
    if (iWidth > 0)
        setMaximumWidth(m_bVertical ? iWidth : 2 * iWidth + ColumnGap);
}

int CFieldCard::RowsHeight() const
{
    m_pRows->invalidate();
    return m_pRows->sizeHint().height();
}

CInfoField* CFieldCard::AddField(const QString& strName, const QString& strTitle)
{
    return AddRow(new CInfoField(strName, strTitle));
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
