/*
 * Shows two pictures of a recognised face with facts about the person and, in a smaller second
 * card, a face that is a stranger's or wears no mask. In the first card SetFaceArmAlarmInfo fills
 * the pictures and the main facts, SetPersonInfo adds the remark and e-mail, and
 * SetPersonDetailInfo opens the further rows, which RefreshLayout closes again. Both person
 * setters overwrite the same stored record. paintEvent shortens texts from the stored records and
 * not from the labels, so a setter has to store its record as well as fill the labels.
 */
#include "MonitorUI/UI/EventInfoView/Cards/FaceInfo.h"

#include "MonitorUI/UI/EventInfoView/Cards/VerifaceCtrl.h"
#include "api/alarm/AlarmTypes.h"
#include "widgets/WyGlobal.h"

#include <QBoxLayout>
#include <QLabel>

namespace MonitorUI {

namespace AlarmType = AlarmLogical::AlarmType;

namespace {

/// The size of the card before the host fits it.
constexpr QSize DesignSize{242, 1756};
/// The size of the card before the host fits it.
constexpr QSize StrangerDesignSize{304, 182};
constexpr int BaseInfoSpacing = 12;
// The five standard fields and these 15 fill the ten person rows exactly, two to a row. A change
// here needs LastPersonRow and OptionalRows to change with it, since the constructor indexes the
// fields by row.
constexpr int MaxCustomRows = 15;
// Nickname, birthday and region, which CustomRows adds for everyone, so its count is never below
// 3.
constexpr int FixedRowEntries = 3;
constexpr int RemarkLines = 3;
// Measured in pixels on one line. Three lines of 242 would hold 726, so 526 leaves slack for lines
// that wrap early at a word.
constexpr int RemarkTextWidth = 526;
constexpr QSize RemarkMaximum{242, 60};
constexpr int RemarkMinimumHeight = 20;
// In the coordinates of m_pPictures, where the bar is placed by hand and not by a layout.
constexpr QRect SimilarityBarRect{0, 124, 240, 20};
constexpr int FirstPersonRow = 3;
constexpr int LastPersonRow = 12;
/// The first person row that opens only for the entries that need it.
constexpr int FirstOptionalRow = 8;

/// A person row that opens when there are more entries than its threshold.
struct OptionalRow_t
{
    int iRow;       ///< "widget_NN"
    int iThreshold; ///< the entries before the row's first field
};
// Row 8 starts at field 2 * (8 - 3) = 10. Five of the fields before it are standard ones, so its
// first custom index is 5 and it opens from the sixth entry on.
constexpr OptionalRow_t OptionalRows[] = {{8, 5}, {9, 7}, {10, 9}, {11, 11}, {12, 13}};

constexpr int StrangerHeight = 182;
constexpr QSize StrangerPictureSize{168, 120};

QString PairName(int iRow)
{
    return QStringLiteral("widget_%1").arg(iRow, 2, 10, QChar('0'));
}

} // namespace

CFaceInfo::CFaceInfo(QWidget* parent)
    : CPersonCard("CFaceInfo", {"wgtLeftPic", "labPicLeft", "wgtRightPic", "labPicRight", {}}, parent, CardRowSpacing),
      m_pVerifaceCtrl(new CVerifaceCtrl(m_pPictures)),
      m_pRemark(new QLabel),
      m_pGender(new CInfoField({"wgtSex", "lbSexTitle", "lbSex"}, tr("Gender"))),
      m_pAddress(new CInfoField({"wgtAddress", "lbAddressTitle", "lbAddress"}, tr("Address"))),
      m_pCardType(new CInfoField({"wgtCardType", "lbCardTypeTitle", "lbCardType"}, tr("ID Type"))),
      m_pCardNo(new CInfoField({"wgtCardNo", "lbCardNoTitle", "lbCardNo"}, tr("ID No."))),
      m_pPosition(new CInfoField({"wgtPosition", "lbPositionTitle", "lbPosition"}, tr("Position")))
{
    resize(DesignSize);
    m_pRemark->setObjectName("lbRemark");
    m_pRemark->setTextFormat(Qt::PlainText);
    m_pRemark->setWordWrap(true);
    m_pRemark->setMinimumSize(0, RemarkMinimumHeight);
    m_pRemark->setMaximumSize(RemarkMaximum);
    m_pRemark->hide();

    QBoxLayout* pBase = MakeBlock("wgtBaseInfo", BaseInfoSpacing, Rows());
    // Added before the person block, so that the remark stands above the pictures.
    pBase->addWidget(m_pRemark);
    AddPersonBlock(pBase);
    std::tie(m_pId, m_pGroup) = AddFacts("widget_01", "lbID", "lbFaceGrp");
    std::tie(m_pPhone, m_pEmail) = AddFacts("widget_02", "lbPhoneNo", "lbEmail");

    for (int iNumber = 1; iNumber <= MaxCustomRows; ++iNumber) {
        // The titles stay empty until SetPersonDetailInfo, since they differ from person to
        // person.
        auto* pField = new CInfoField({QStringLiteral("wgtCustom_%1").arg(iNumber),
                                       QStringLiteral("lbCustomTitle_%1").arg(iNumber),
                                       QStringLiteral("lbCustom_%1").arg(iNumber)},
                                      {});
        m_vecCustomFields.append(pField);
        // Index i means the same field here and in m_vecCustomFields; texts go through this list,
        // hiding through the other.
        m_vecCustomLabel.append(qMakePair(pField->TitleLabel(), pField->ValueLabel()));
    }
    const auto vecFields = QVector{m_pGender, m_pAddress, m_pCardType, m_pCardNo, m_pPosition} + m_vecCustomFields;
    for (int iRow = FirstPersonRow; iRow <= LastPersonRow; ++iRow) {
        // Row 5 takes fields 4 and 5, the position and the first custom field; row 12 takes 18 and
        // 19, the last two.
        const int iFirst = 2 * (iRow - FirstPersonRow);
        m_vecPersonRows.append(AddPair(vecFields[iFirst], vecFields[iFirst + 1], CardRowSpacing, PairName(iRow)));
    }

    m_pVerifaceCtrl->setGeometry(SimilarityBarRect);
    m_pVerifaceCtrl->hide();
    // Needs the labels and rows made above, and leaves the person rows closed.
    Clear();
}

void CFaceInfo::Clear()
{
    m_strPersonId.clear();
    m_pLeftPicture->clear();
    m_pRightPicture->clear();
    m_pVerifaceCtrl->hide();
    for (QLabel* pLabel : {m_pId, m_pName, m_pGroup, m_pPhone, m_pEmail})
        pLabel->clear();
    for (CInfoField* pField : {m_pGender, m_pAddress, m_pCardType, m_pCardNo, m_pPosition})
        pField->ValueLabel()->clear();
    for (const auto& [pTitle, pValue] : m_vecCustomLabel) {
        pTitle->clear();
        pValue->clear();
    }
    SetPersonInfoVisible(false);
}

void CFaceInfo::SetFaceArmAlarmInfo(const FaceArmAlarmInfo& stuInfo)
{
    constexpr Heights_t CompactHeights{356, 300};
    // An open card keeps the height that ShowCustomRows worked out for its rows.
    if (!m_bShowMore)
        SetCardHeight(Pick(CompactHeights));
    m_strPersonId = stuInfo.strPersonId;
    m_struFaceArmAlarmInfo = stuInfo;

    ShowPictureOrIcon(m_pLeftPicture, stuInfo.strCapturePicPath, Qt::IgnoreAspectRatio, EmptyFaceIcon);
    ShowPictureOrIcon(m_pRightPicture, stuInfo.strFacePicPath, Qt::IgnoreAspectRatio, EmptyFaceIcon);
    m_pVerifaceCtrl->SetSimilarity(stuInfo.fSimilarity);
    m_pVerifaceCtrl->show();
    // The pictures' boxes are siblings of the bar, so it has to be on top to stay visible over
    // them.
    m_pVerifaceCtrl->raise();

    ShowPlainText(m_pId, OrDashes(stuInfo.strPersonId));
    ShowText(m_pName, OrDashes(stuInfo.strPersonName));
    ShowText(m_pGroup, OrDashes(stuInfo.strRepositoryName));
    ShowPlainText(m_pPhone, OrDashes(stuInfo.strTelephone));
}

// SetPersonDetailInfo and paintEvent both match these entries to labels by position, so both must
// take the order from here. The three fixed entries stand last and drop out first: 13 own fields
// make 16 entries, and the region finds no label.
QVector<QPair<QString, QString>> CFaceInfo::CustomRows() const
{
    const PersonDetailInfo& stuPerson = m_struPersonDetailInfo;
    QVector<QPair<QString, QString>> vecRows = stuPerson.vecCustomField;
    vecRows.append({tr("Nickname"), stuPerson.strNickname});
    vecRows.append({tr("Birthday"), stuPerson.strBirthday});
    vecRows.append({tr("Region"), stuPerson.strRegion});
    return vecRows;
}

void CFaceInfo::SetPersonDetailInfo(const PersonDetailInfo& stuInfo)
{
    // Stored first, because CustomRows reads the member and not the argument.
    m_struPersonDetailInfo = stuInfo;
    // Shows all the rows, the optional ones too, so it must run before ShowCustomRows, which
    // closes those that are not needed.
    SetPersonInfoVisible(true);

    ShowPlainText(m_pGender->ValueLabel(), OrUnrecognized(stuInfo.strGender));
    ShowText(m_pAddress->ValueLabel(), OrDashes(stuInfo.strAddress));
    ShowPlainText(m_pCardType->ValueLabel(), OrDashes(stuInfo.strCardType));
    ShowPlainText(m_pCardNo->ValueLabel(), OrDashes(stuInfo.strCardNo));
    ShowText(m_pPosition->ValueLabel(), OrDashes(stuInfo.strPosition));

    const QVector<QPair<QString, QString>> vecRows = CustomRows();
    for (int i = 0; i < MaxCustomRows && i < vecRows.size(); ++i) {
        ShowPlainText(m_vecCustomLabel[i].first, vecRows[i].first);
        ShowText(m_vecCustomLabel[i].second, OrDashes(vecRows[i].second));
    }
    ShowCustomRows(vecRows.size());
}

// Opens rows by the number of entries and adds up the card's height on the way. Seven entries, for
// example, open row 8 with both its fields. That gives 640 plus one pitch in two columns, and 960
// plus three pitches in one: one for the fifth entry and two for row 8. Counts above 15 give the
// same result as 15.
void CFaceInfo::ShowCustomRows(int iCount)
{
    constexpr Heights_t OpenHeights{960, 640};
    // A field that an earlier person with fewer entries hid shows again for this one.
    for (CInfoField* pField : m_vecCustomFields)
        pField->show();
    for (int iRow = FirstOptionalRow; iRow <= LastPersonRow; ++iRow)
        m_vecPersonRows[iRow - FirstPersonRow]->hide();

    // Custom rows 1 to 5 are always open; each further row opens for the entries that need it, and the second half
    // of the last open row closes when it has no entry.
    int iHeight = Pick(OpenHeights);
    // The base height already covers four entries. The fifth shares a line with the fourth in two
    // columns, so it costs a pitch only in one column.
    if (iCount >= FixedRowEntries + 1) {
        if (iCount == FixedRowEntries + 1)
            m_vecCustomFields[4]->hide();
        else if (m_bVertical)
            iHeight += CardRowPitch;
    }
    for (const OptionalRow_t& row : OptionalRows) {
        if (iCount <= row.iThreshold)
            continue;
        iHeight += CardRowPitch;
        m_vecPersonRows[row.iRow - FirstPersonRow]->show();
        // With six entries row 8 opens for custom index 5, and index 6, its second half, is
        // hidden.
        if (iCount == row.iThreshold + 1)
            m_vecCustomFields[row.iThreshold + 1]->hide();
        else if (m_bVertical)
            iHeight += CardRowPitch;
    }
    SetCardHeight(iHeight);
}

void CFaceInfo::SetPersonInfo(const PersonDetailInfo& stuInfo)
{
    m_struPersonDetailInfo = stuInfo;
    const QFontMetrics metrics = m_pRemark->fontMetrics();
    // Three lines of the current font whatever the length of the text; this replaces the height
    // limits set in the constructor.
    m_pRemark->setFixedHeight(RemarkLines * metrics.lineSpacing());
    m_pRemark->setText(metrics.elidedText(stuInfo.strRemark, Qt::ElideRight, RemarkTextWidth, 0));
    m_pRemark->setToolTip(WYGUI::PlainToolTip(stuInfo.strRemark));
    m_pRemark->setVisible(!stuInfo.strRemark.isEmpty());
    ShowPlainText(m_pEmail, OrDashes(stuInfo.strEmail));
}

// Changes only the flag and the rows; the height is left to the callers.
void CFaceInfo::SetPersonInfoVisible(bool bVisible)
{
    m_bShowMore = bVisible;
    for (QWidget* pRow : m_vecPersonRows)
        pRow->setVisible(bVisible);
}

void CFaceInfo::RefreshLayout()
{
    // The same two heights as in SetFaceArmAlarmInfo. If they differed, a closed card would change
    // its height with the next alarm.
    constexpr Heights_t CompactHeights{356, 300};
    SetCardHeight(Pick(CompactHeights));
    SetPersonInfoVisible(false);
}

void CFaceInfo::SetVerticalLayout(bool bVertical)
{
    // The height for the new arrangement is picked only when RefreshLayout, a person's details or
    // an alarm on a closed card next sets it.
    ArrangePairs(bVertical);
}

void CFaceInfo::SetContentWidth(int iWidth)
{
    if (iWidth <= 0)
        return;
    for (QLabel* pLabel :
         {m_pName, m_pId, m_pGroup, m_pPhone, m_pEmail, m_pGender->ValueLabel(), m_pAddress->ValueLabel(),
          m_pCardType->ValueLabel(), m_pCardNo->ValueLabel(), m_pPosition->ValueLabel()})
        pLabel->setFixedWidth(iWidth);
    for (const auto& [pTitle, pValue] : m_vecCustomLabel) {
        pTitle->setFixedWidth(iWidth);
        pValue->setFixedWidth(iWidth);
    }
    // Without labels this fixes just the card's own width, and only in one column, so
    // SetVerticalLayout has to be called before this method.
    FixWidths(iWidth, {});
}

void CFaceInfo::ElideLabelText(QLabel* pLabel, const QString& strText)
{
    SetElidedText(pLabel, strText);
}

// Starts from the full strings at each paint, so that a text shortened for a narrow label can grow
// again when there is more room.
void CFaceInfo::paintEvent(QPaintEvent* event)
{
    ElideLabelText(m_pName, m_struFaceArmAlarmInfo.strPersonName);
    ElideLabelText(m_pGroup, m_struFaceArmAlarmInfo.strRepositoryName);
    ElideLabelText(m_pAddress->ValueLabel(), m_struPersonDetailInfo.strAddress);
    ElideLabelText(m_pPosition->ValueLabel(), m_struPersonDetailInfo.strPosition);
    ElideLabelText(m_pEmail, m_struPersonDetailInfo.strEmail);
    const QVector<QPair<QString, QString>> vecRows = CustomRows();
    for (int i = 0; i < MaxCustomRows && i < vecRows.size(); ++i) {
        ElideLabelText(m_vecCustomLabel[i].first, vecRows[i].first);
        ElideLabelText(m_vecCustomLabel[i].second, vecRows[i].second);
    }
    CPersonCard::paintEvent(event);
}

CFaceInfoStranger::CFaceInfoStranger(QWidget* parent)
    : CFieldCard("CFaceInfoStranger", parent, 0, "wgtFaceRoot"),
      m_pLeftPicture(MakePictureLabel("labPicLeft", StrangerPictureSize)),
      m_pRightPicture(MakePictureLabel("labPicRight", FacePictureSize)),
      m_pTip(MakeTextLabel("labTip", 24, "title"))
{
    resize(StrangerDesignSize);
    constexpr int Spacing = 12;
    constexpr int TipSpacing = 6;
    // Despite its name this widget holds the whole content: "wgtLeft" with both pictures on top
    // and "wgtTips" with the text below. The stretch after it keeps it at the left edge.
    auto* pRight = new QWidget;
    pRight->setObjectName("wgtRight");
    QBoxLayout* pRightLayout = MakeColumn(Spacing, pRight);
    QBoxLayout* pOuter = MakeRow(0);
    pOuter->addWidget(pRight);
    pOuter->addStretch();
    Rows()->addLayout(pOuter);

    auto* pLeft = new QWidget;
    pLeft->setObjectName("wgtLeft");
    QBoxLayout* pPictures = MakeRow(Spacing, pLeft);
    QBoxLayout* pLeftColumn = MakeColumn(TipSpacing);
    QBoxLayout* pLeftBox = MakeBlock("wgtLeftPic", 0, pLeftColumn);
    pLeftBox->addWidget(m_pLeftPicture);
    pLeftColumn->addStretch();
    pPictures->addLayout(pLeftColumn);
    MakeBlock("wgtRightPic", 0, pPictures)->addWidget(m_pRightPicture);
    pRightLayout->addWidget(pLeft);

    auto* pTips = new QWidget;
    pTips->setObjectName("wgtTips");
    QBoxLayout* pTipRow = MakeRow(TipSpacing, pTips);
    pTipRow->addWidget(m_pTip);
    pTipRow->addStretch();
    pRightLayout->addWidget(pTips);

    m_pTip->setAlignment(Qt::AlignHCenter);
    m_pTip->setText(tr("Stranger"));
}

// Accepts the same two types for which SetFaceInfo has a text, so the two have to change together.
bool CFaceInfoStranger::Shows(int iAlarmType)
{
    return iAlarmType == AlarmType::Stranger || iAlarmType == AlarmType::NoMask;
}

void CFaceInfoStranger::SetFaceInfo(const FaceArmAlarmInfo& stuInfo, int iAlarmType)
{
    SetCardHeight(StrangerHeight);
    m_pLeftPicture->clear();
    m_pRightPicture->clear();
    // Any other type leaves the text of the previous call, which is "Stranger" at first.
    if (iAlarmType == AlarmType::Stranger)
        ShowPlainText(m_pTip, tr("Stranger"));
    else if (iAlarmType == AlarmType::NoMask)
        ShowPlainText(m_pTip, tr("No Mask"));
    ShowPictureOrIcon(m_pLeftPicture, stuInfo.strFacePicPath, Qt::KeepAspectRatio, "120_empty_picture.svg");
    ShowPictureOrIcon(m_pRightPicture, stuInfo.strCapturePicPath, Qt::KeepAspectRatio, EmptyFaceIcon);
}

} // namespace MonitorUI
