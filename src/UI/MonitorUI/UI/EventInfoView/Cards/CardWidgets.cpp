/*
 * Builds and fills the small widgets that cards are put together from: layouts without margins,
 * text and picture labels, titled fields, pairs of widgets and a plate row. The classes are made
 * with the same free functions that other cards can call, so fields and plates treat text, tool
 * tips and pictures alike. A field or plate passes its text to ShowText, which also derives the
 * tool tip. CFieldPair works by events instead: it watches its two halves and hides itself when
 * both are hidden.
 */
#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"

#include "base/Picture.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyLabels.h"

#include <QBoxLayout>
#include <QEvent>
#include <QImage>

namespace MonitorUI {

namespace {

constexpr int ToolTipWidth = 500;
constexpr int MaxToolTipLength = 2000;
constexpr int TitleHeight = 20;
constexpr int ValueHeight = 24;
constexpr int PlateRowHeight = 32;
constexpr QSize PlatePictureSize{120, 32};

QBoxLayout* MakeBox(QBoxLayout::Direction eDirection, int iSpacing, QWidget* pOwner)
{
    // With an owner the layout becomes that widget's own; without one it has no parent until it is
    // added to another layout.
    auto* pLayout = new QBoxLayout(eDirection, pOwner);
    pLayout->setContentsMargins({});
    pLayout->setSpacing(iSpacing);
    return pLayout;
}

} // namespace

QString OrDashes(const QString& strText)
{
    return strText.isEmpty() ? QStringLiteral("--") : strText;
}

QString OrUnrecognized(const QString& strText)
{
    // A free function has no tr() of its own, so the text is looked up in the translation context
    // of CInfoField.
    return strText.isEmpty() ? CInfoField::tr("Unrecognized") : strText;
}

QBoxLayout* MakeRow(int iSpacing, QWidget* pOwner)
{
    return MakeBox(QBoxLayout::LeftToRight, iSpacing, pOwner);
}

QBoxLayout* MakeColumn(int iSpacing, QWidget* pOwner)
{
    return MakeBox(QBoxLayout::TopToBottom, iSpacing, pOwner);
}

QBoxLayout* MakeBlock(const QString& strName, int iSpacing, QBoxLayout* pInto)
{
    auto* pBlock = new QWidget;
    pBlock->setObjectName(strName);
    pInto->addWidget(pBlock);
    // The layout is installed on the block, so a caller that needs the block itself, for instance
    // to hide it, gets it from parentWidget().
    return MakeColumn(iSpacing, pBlock);
}

QWidget* MakeHeading(const QString& strRow, const QString& strLabel, const QString& strText)
{
    constexpr int HeadingHeight = 20;
    auto* pRow = new QWidget;
    pRow->setObjectName(strRow);
    pRow->setFixedHeight(HeadingHeight);
    QLabel* pHeading = MakeTextLabel(strLabel, HeadingHeight, "title");
    pHeading->setText(strText);
    QBoxLayout* pLayout = MakeRow(0, pRow);
    pLayout->addWidget(pHeading);
    pLayout->addStretch();
    return pRow;
}

QLabel* MakeTextLabel(const QString& strName, int iHeight, const char* szRole)
{
    auto* pLabel = new WYGUI::WyElidedLabel;
    pLabel->setObjectName(strName);
    pLabel->setFixedHeight(iHeight);
    if (szRole)
        pLabel->setProperty("role", szRole);
    return pLabel;
}

void ShowText(QLabel* pLabel, const QString& strText)
{
    // The text is cut to 2000 characters before it is wrapped, so a very long one cannot produce
    // an endless tip. The label itself is given the whole text.
    const QString strTip = WYGUI::ConvertWarpText(pLabel->fontMetrics(), strText.left(MaxToolTipLength), ToolTipWidth);
    // In plain format, markup in a name, such as <b>, appears as typed instead of being
    // interpreted.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setText(strText);
    pLabel->setToolTip(WYGUI::PlainToolTip(strTip));
}

QString ToolTipLines(const QLabel* pLabel)
{
    // Reads the text back from the label, so the text must be set before this is called.
    return WYGUI::ConvertWarpText(pLabel->fontMetrics(), pLabel->text(), ToolTipWidth);
}

void ShowPlainText(QLabel* pLabel, const QString& strText)
{
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setText(strText);
    pLabel->setToolTip(WYGUI::PlainToolTip(strText.left(MaxToolTipLength)));
}

QLabel* MakePictureLabel(const QString& strName, const QSize& size)
{
    auto* pLabel = new QLabel;
    pLabel->setObjectName(strName);
    pLabel->setProperty("picture", true);
    // ShowPicture scales to the label's current size, so the fixed size has to be in force before
    // a picture is shown.
    pLabel->setFixedSize(size);
    pLabel->setAlignment(Qt::AlignCenter);
    return pLabel;
}

bool ShowPicture(QLabel* pLabel, const QString& strPath, Qt::AspectRatioMode eMode, Qt::TransformationMode eTransform,
                 const char* szFormat)
{
    // Both failures return before the label is touched and leave the reaction to the caller:
    // ShowPictureOrIcon puts an icon there, CPlateRow hides the label.
    if (strPath.isEmpty())
        return false;
    const QImage image = Common::ReadPicture(strPath, szFormat);
    if (image.isNull())
        return false;
    // With the default mode the whole picture fits inside the label: one of 240 x 80 in a label of
    // 120 x 32 is scaled by 0.4 to 96 x 32, and the label's alignment centres it.
    pLabel->setPixmap(QPixmap::fromImage(image.scaled(pLabel->size(), eMode, eTransform)));
    return true;
}

void ShowPictureOrIcon(QLabel* pLabel, const QString& strPath, Qt::AspectRatioMode eMode, const QString& strIcon)
{
    if (!ShowPicture(pLabel, strPath, eMode))
        pLabel->setPixmap(WYGUI::SkinPixmap(RMX::IconPath(strIcon)));
}

CInfoField::CInfoField(const Names_t& names, const QString& strTitle)
    : m_pTitle(MakeTextLabel(names.strTitle, TitleHeight, "caption")),
      m_pValue(MakeTextLabel(names.strValue, ValueHeight)),
      m_pValueRow(MakeRow(8))
{
    setObjectName(names.strRow);
    setFixedHeight(CardFieldHeight);
    SetTitle(strTitle);

    QBoxLayout* pLayout = MakeColumn(4, this);
    pLayout->addWidget(m_pTitle);
    pLayout->addLayout(m_pValueRow);
    m_pValueRow->addWidget(m_pValue, 1);
    // A value of a fixed width keeps to the left.
    m_pValueRow->addStretch();
}

void CInfoField::SetTitle(const QString& strTitle)
{
    ShowText(m_pTitle, strTitle);
}

void CInfoField::SetValue(const QString& strValue)
{
    ShowText(m_pValue, strValue);
}

void CInfoField::SetValue(const QString& strValue, const QString& strToolTip)
{
    ShowText(m_pValue, strValue);
    // Has to follow ShowText, which sets a tip derived from the value and would overwrite this
    // one.
    m_pValue->setToolTip(WYGUI::PlainToolTip(strToolTip));
}

void CInfoField::AddIcon(QWidget* pIcon)
{
    // Always inserted at the front, so an icon added later stands to the left of the earlier ones.
    m_pValueRow->insertWidget(0, pIcon);
}

CFieldPair::CFieldPair(QWidget* pFirst, QWidget* pSecond, int iVerticalSpacing, const QString& strName,
                       int iHorizontalSpacing, const QString& strColumnName, const QString& strRowName)
    : m_pFirst(pFirst), m_pSecond(pSecond), m_pColumn(MakeColumn(iVerticalSpacing)), m_pRow(MakeRow(iHorizontalSpacing))
{
    setObjectName(strName);
    m_pColumn->setObjectName(strColumnName);
    m_pRow->setObjectName(strRowName);
    QBoxLayout* pOuter = MakeColumn(0, this);
    pOuter->addLayout(m_pColumn);
    pOuter->addLayout(m_pRow);
    for (QWidget* pHalf : {pFirst, pSecond}) {
        // Equal halves, whatever the length of their texts.
        pHalf->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        m_pColumn->addWidget(pHalf, 1);
        // A new widget counts as hidden until it is shown. Without this call, hiding one half
        // right after construction could hide the whole pair, because the other half would still
        // report itself hidden. It comes after addWidget, as a widget without a parent would open
        // as a window.
        pHalf->show();
        pHalf->installEventFilter(this);
    }
}

void CFieldPair::SetSingleColumn(bool bSingle)
{
    QBoxLayout* pTarget = bSingle ? m_pColumn : m_pRow;
    // The pair does not record where its halves stand, so each is taken out of both layouts first;
    // removing a widget from a layout that does not hold it does nothing. The stretch of 1 is
    // given again to keep the halves equal.
    for (QWidget* pHalf : {m_pFirst, m_pSecond}) {
        m_pColumn->removeWidget(pHalf);
        m_pRow->removeWidget(pHalf);
        pTarget->addWidget(pHalf, 1);
    }
}

void CFieldPair::SetColumnSpacing(int iSpacing)
{
    m_pRow->setSpacing(iSpacing);
}

bool CFieldPair::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // These two events arrive even while the card itself is not visible, unlike plain show and
    // hide events. isHidden() likewise reads only the half's own state, so the pair is already
    // settled when the card appears.
    if (pEvent->type() == QEvent::ShowToParent || pEvent->type() == QEvent::HideToParent)
        setHidden(m_pFirst->isHidden() && m_pSecond->isHidden());
    return QWidget::eventFilter(pWatched, pEvent);
}

CPlateRow::CPlateRow(const QString& strRow, const QString& strPlate, const QString& strPicture)
    : m_pPlate(MakeTextLabel(strPlate, ValueHeight, "title")),
      m_pPicture(MakePictureLabel(strPicture, PlatePictureSize))
{
    setObjectName(strRow);
    setFixedHeight(PlateRowHeight);

    QBoxLayout* pLayout = MakeRow(CardColumnSpacing, this);
    pLayout->addWidget(m_pPlate);
    pLayout->addWidget(m_pPicture);
    pLayout->addStretch();
    m_pPicture->hide();
}

void CPlateRow::SetPlate(const QString& strPlateNo)
{
    ShowText(m_pPlate, OrUnrecognized(strPlateNo));
}

void CPlateRow::SetPlate(const QString& strPlateNo, const QString& strToolTip)
{
    ShowText(m_pPlate, OrUnrecognized(strPlateNo));
    m_pPlate->setToolTip(WYGUI::PlainToolTip(strToolTip));
}

QString CPlateRow::GetPlateText() const
{
    return m_pPlate->text();
}

void CPlateRow::SetPicture(const QString& strPath)
{
    m_pPicture->setVisible(ShowPicture(m_pPicture, strPath));
}

void CPlateRow::HidePicture()
{
    m_pPicture->hide();
}

} // namespace MonitorUI
