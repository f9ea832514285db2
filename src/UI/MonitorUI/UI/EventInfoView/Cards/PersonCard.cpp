/*
 * Builds the top of a person card: two pictures, a name and a block of short facts. The
 * constructor makes these widgets but does not place them in the card; a derived card does that
 * with AddPersonBlock and fills the block through AddFacts.
 */
#include "MonitorUI/UI/EventInfoView/Cards/PersonCard.h"

#include <QBoxLayout>
#include <QLabel>

namespace MonitorUI {

namespace {

constexpr int PictureGap = 2;
constexpr int FactSpacing = 8;
constexpr int FactHeight = 20;
constexpr int NameHeight = 24;

QWidget* MakeBox(const QString& strName, QLabel* pPicture)
{
    auto* pBox = new QWidget;
    pBox->setObjectName(strName);
    MakeColumn(0, pBox)->addWidget(pPicture);
    return pBox;
}

} // namespace

CPersonCard::CPersonCard(const QString& strName, const PictureNames_t& names, QWidget* parent, int iRowSpacing)
    : CFieldCard(strName, parent, iRowSpacing, "wgtRoot_00"),
      m_pPictures(new QWidget),
      m_pLeftPicture(MakePictureLabel(names.strLeft, FacePictureSize)),
      m_pRightPicture(MakePictureLabel(names.strRight, FacePictureSize)),
      m_pName(MakeTextLabel("lbName", NameHeight, "title")),
      m_pFacts(new QWidget)
{
    m_pPictures->setObjectName("wgtPic");
    m_pPictures->setFixedSize(2 * FacePictureSize.width() + PictureGap, FacePictureSize.height());
    // A widget can hold only one layout, so when there is an inner widget the picture row must go
    // into that, as m_pPictures then has the column around it.
    QWidget* pInner = m_pPictures;
    if (!names.strInner.isEmpty()) {
        pInner = new QWidget;
        pInner->setObjectName(names.strInner);
        MakeColumn(0, m_pPictures)->addWidget(pInner);
    }
    QBoxLayout* pPictureRow = MakeRow(PictureGap, pInner);
    pPictureRow->addWidget(MakeBox(names.strLeftBox, m_pLeftPicture));
    pPictureRow->addStretch();
    pPictureRow->addWidget(MakeBox(names.strRightBox, m_pRightPicture));

    m_pFacts->setObjectName("widget_00");
    // AddFacts reaches this column through m_pFacts->layout(), so it must exist before the first
    // fact is added.
    MakeColumn(FactSpacing, m_pFacts);
}

void CPersonCard::AddPersonBlock(QBoxLayout* pInto)
{
    pInto->addWidget(m_pPictures);
    pInto->addWidget(m_pName);
    pInto->addWidget(m_pFacts);
}

// Each call puts its pair below the earlier ones. The labels belong to the widgets under m_pFacts;
// the caller gets them only to fill them and must not delete them.
std::pair<QLabel*, QLabel*> CPersonCard::AddFacts(const QString& strPair, const QString& strFirstName,
                                                  const QString& strSecondName, int iColumnSpacing)
{
    QLabel* pFirst = MakeTextLabel(strFirstName, FactHeight, "caption");
    QLabel* pSecond = MakeTextLabel(strSecondName, FactHeight, "caption");
    m_pFacts->layout()->addWidget(new CFieldPair(pFirst, pSecond, FactSpacing, strPair, iColumnSpacing));
    return {pFirst, pSecond};
}

} // namespace MonitorUI
