#include "MonitorUI/UI/EventInfoView/Cards/PersonCard.h"

#include <QBoxLayout>
#include <QLabel>

namespace MonitorUI {

namespace {

constexpr int PictureGap = 2;
constexpr int FactSpacing = 8;
constexpr int FactHeight = 20;
constexpr int NameHeight = 24;

} // namespace

CPersonCard::CPersonCard(const QString& strName, const QString& strLeftName, const QString& strRightName,
                         QWidget* parent)
    : CFieldCard(strName, parent),
      m_pPictures(new QWidget),
      m_pLeftPicture(MakePictureLabel(strLeftName, FacePictureSize)),
      m_pRightPicture(MakePictureLabel(strRightName, FacePictureSize)),
      m_pName(MakeTextLabel("lbName", NameHeight, "title")),
      m_pFacts(new QWidget),
      m_pBlock(MakeColumn(FactSpacing, AddRow(new QWidget)))
{
    m_pPictures->setObjectName("wgtPic");
    m_pPictures->setFixedSize(2 * FacePictureSize.width() + PictureGap, FacePictureSize.height());
    QBoxLayout* pPictureRow = MakeRow(PictureGap, m_pPictures);
    pPictureRow->addWidget(m_pLeftPicture, 0, Qt::AlignLeft);
    pPictureRow->addWidget(m_pRightPicture);

    MakeColumn(FactSpacing, m_pFacts);
    m_pBlock->addWidget(m_pPictures);
    m_pBlock->addWidget(m_pName);
    m_pBlock->addWidget(m_pFacts);
}

std::pair<QLabel*, QLabel*> CPersonCard::AddFacts(const QString& strFirstName, const QString& strSecondName)
{
    QLabel* pFirst = MakeTextLabel(strFirstName, FactHeight, "caption");
    QLabel* pSecond = MakeTextLabel(strSecondName, FactHeight, "caption");
    m_pFacts->layout()->addWidget(new CFieldPair(pFirst, pSecond, FactSpacing));
    return {pFirst, pSecond};
}

void CPersonCard::SetFactsVisible(bool bVisible)
{
    m_pName->setVisible(bVisible);
    m_pFacts->setVisible(bVisible);
}

void CPersonCard::AddAbovePictures(QWidget* pWidget)
{
    m_pBlock->insertWidget(0, pWidget);
}

} // namespace MonitorUI
