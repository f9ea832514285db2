#include "MonitorUI/UI/EventInfoView/Cards/FaceInfo.h"

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "MonitorUI/UI/EventInfoView/Cards/VerifaceCtrl.h"
#include "api/alarm/AlarmTypes.h"

#include <QBoxLayout>
#include <QLabel>

namespace MonitorUI {

namespace AlarmType = AlarmLogical::AlarmType;

namespace {

constexpr int MaxCustomRows = 15;
constexpr int RemarkLines = 3;
constexpr int RemarkTextWidth = 526;
constexpr QRect SimilarityBarRect{0, 124, 240, 20};

constexpr int StrangerHeight = 182;
constexpr QSize ScenePictureSize{168, 120};

} // namespace

CFaceInfo::CFaceInfo(QWidget* parent)
    : CPersonCard("CFaceInfo", "labPicLeft", "labPicRight", parent),
      m_pVerifaceCtrl(new CVerifaceCtrl(m_pPictures)),
      m_pRemark(new QLabel),
      m_pPersonRows(AddRow(new QWidget)),
      m_pGender(new CInfoField("Sex", tr("Gender"))),
      m_pAddress(new CInfoField("Address", tr("Address"))),
      m_pCardType(new CInfoField("CardType", tr("ID Type"))),
      m_pCardNo(new CInfoField("CardNo", tr("ID No."))),
      m_pPosition(new CInfoField("Position", tr("Position")))
{
    m_pVerifaceCtrl->setGeometry(SimilarityBarRect);
    m_pVerifaceCtrl->hide();

    m_pRemark->setObjectName("lbRemark");
    m_pRemark->setWordWrap(true);
    m_pRemark->setMaximumWidth(m_pPictures->width());
    AddAbovePictures(m_pRemark);
    m_pRemark->hide();

    std::tie(m_pId, m_pGroup) = AddFacts("lbID", "lbFaceGrp");
    std::tie(m_pPhone, m_pEmail) = AddFacts("lbPhoneNo", "lbEmail");
    AddPersonRows();
}

void CFaceInfo::AddPersonRows()
{
    for (int iNumber = 1; iNumber <= MaxCustomRows; ++iNumber)
        m_vecCustomFields.append(new CInfoField({QStringLiteral("wgtCustom_%1").arg(iNumber),
                                                 QStringLiteral("lbCustomTitle_%1").arg(iNumber),
                                                 QStringLiteral("lbCustom_%1").arg(iNumber)},
                                                {}));

    const auto vecFields = QVector{m_pGender, m_pAddress, m_pCardType, m_pCardNo, m_pPosition} + m_vecCustomFields;
    QBoxLayout* pRows = MakeColumn(CardRowSpacing, m_pPersonRows);
    for (int i = 0; i + 1 < vecFields.size(); i += 2)
        pRows->addWidget(new CFieldPair(vecFields[i], vecFields[i + 1]));
    m_pPersonRows->hide();
}

void CFaceInfo::SetFaceArmAlarmInfo(const FaceArmAlarmInfo& stuInfo)
{
    m_strPersonId = stuInfo.strPersonId;
    ShowPictureOrIcon(m_pLeftPicture, stuInfo.strCapturePicPath, Qt::IgnoreAspectRatio, EmptyFaceIcon);
    ShowPictureOrIcon(m_pRightPicture, stuInfo.strFacePicPath, Qt::IgnoreAspectRatio, EmptyFaceIcon);
    m_pVerifaceCtrl->SetSimilarity(stuInfo.fSimilarity);
    m_pVerifaceCtrl->show();
    m_pVerifaceCtrl->raise();

    ShowText(m_pName, OrDashes(stuInfo.strPersonName));
    ShowText(m_pId, OrDashes(stuInfo.strPersonId));
    ShowText(m_pGroup, OrDashes(stuInfo.strRepositoryName));
    ShowText(m_pPhone, OrDashes(stuInfo.strTelephone));
    if (m_pPersonRows->isHidden())
        RefreshLayout();
}

void CFaceInfo::SetPersonInfo(const PersonDetailInfo& stuInfo)
{
    const QFontMetrics metrics = m_pRemark->fontMetrics();
    ShowText(m_pRemark, stuInfo.strRemark);
    m_pRemark->setText(metrics.elidedText(stuInfo.strRemark, Qt::ElideRight, RemarkTextWidth));
    m_pRemark->setMaximumHeight(RemarkLines * metrics.lineSpacing());
    m_pRemark->setHidden(stuInfo.strRemark.isEmpty());
    ShowText(m_pEmail, OrDashes(stuInfo.strEmail));
}

void CFaceInfo::SetPersonDetailInfo(const PersonDetailInfo& stuInfo)
{
    m_pGender->SetValue(OrUnrecognized(stuInfo.strGender));
    m_pAddress->SetValue(OrDashes(stuInfo.strAddress));
    m_pCardType->SetValue(OrDashes(stuInfo.strCardType));
    m_pCardNo->SetValue(OrDashes(stuInfo.strCardNo));
    m_pPosition->SetValue(OrDashes(stuInfo.strPosition));
    if (!stuInfo.strEmail.isEmpty())
        ShowText(m_pEmail, stuInfo.strEmail);

    auto vecRows = stuInfo.vecCustomField;
    vecRows.append({tr("Nickname"), stuInfo.strNickname});
    vecRows.append({tr("Birthday"), stuInfo.strBirthday});
    vecRows.append({tr("Region"), stuInfo.strRegion});
    for (int i = 0; i < MaxCustomRows; ++i) {
        m_vecCustomFields[i]->SetTitle(vecRows.value(i).first);
        m_vecCustomFields[i]->SetValue(OrDashes(vecRows.value(i).second));
        m_vecCustomFields[i]->setVisible(i < vecRows.size());
    }

    m_pPersonRows->show();
    SetCardHeight(OpenHeight(std::min(vecRows.size(), MaxCustomRows)));
}

int CFaceInfo::OpenHeight(int iCustomRows) const
{
    // The least height has room for four custom rows in one column, and for five in two.
    constexpr Heights_t LeastHeights{960, 640};
    const int iExtraRows = Pick({iCustomRows - 4, (iCustomRows - 4) / 2});
    return Pick(LeastHeights) + std::max(0, iExtraRows) * CardRowPitch;
}

void CFaceInfo::RefreshLayout()
{
    constexpr Heights_t CompactHeights{356, 300};
    m_pPersonRows->hide();
    SetCardHeight(Pick(CompactHeights));
}

CFaceInfoStranger::CFaceInfoStranger(QWidget* parent)
    : CFieldCard("CFaceInfoStranger", parent, 12),
      m_pScenePicture(MakePictureLabel("labPicLeft", ScenePictureSize)),
      m_pFacePicture(MakePictureLabel("labPicRight", FacePictureSize)),
      m_pTip(MakeTextLabel("labTip", 24, "title"))
{
    QBoxLayout* pPictures = MakeRow(12, AddRow(new QWidget));
    pPictures->addWidget(m_pScenePicture, 0, Qt::AlignTop);
    pPictures->addWidget(m_pFacePicture, 1, Qt::AlignLeft);
    AddRow(m_pTip);
}

bool CFaceInfoStranger::Shows(int iAlarmType)
{
    return iAlarmType == AlarmType::Stranger || iAlarmType == AlarmType::NoMask;
}

void CFaceInfoStranger::SetFaceInfo(const FaceArmAlarmInfo& stuInfo)
{
    ShowText(m_pTip, stuInfo.iAlarmType == AlarmType::NoMask ? tr("No Mask") : tr("Stranger"));
    ShowPictureOrIcon(m_pScenePicture, stuInfo.strFacePicPath, Qt::KeepAspectRatio, "120_empty_picture.svg");
    ShowPictureOrIcon(m_pFacePicture, stuInfo.strCapturePicPath, Qt::KeepAspectRatio, EmptyFaceIcon);
    SetCardHeight(StrangerHeight);
}

} // namespace MonitorUI
