#include "WindowModule/Door/CapturePicWgt.h"

#include "WindowModule/Door/DoorEventInfo.h"
#include "facade/events/AlarmType.h"
#include "widgets/Skin.h"

#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace WindowModule {

namespace {

constexpr int PictureMargin = 8;
constexpr int CoverTop = 29;
constexpr int CoverRightGap = 5;

struct SizeRule_t
{
    double dBase; // the host dimension at which the cover has its base size
    bool bByWidth;
    QSize base;
    int iCapWidth;
    QSize cap;
};

const SizeRule_t* SizeRuleOf(int iHostKind, int iPicKind)
{
    static const SizeRule_t Live{244, true, {98, 26}, 380, {380, 100}};
    static const SizeRule_t Door{233, false, {72, 88}, 180, {180, 220}};
    static const SizeRule_t NarrowPlayback{233, false, {46, 88}, 112, {112, 220}};
    static const SizeRule_t Playback{233, false, {125, 88}, 313, {313, 220}};
    switch (iHostKind) {
    case CaptureHost_Live:
        return &Live;
    case CaptureHost_Door:
    case CaptureHost_Face:
        return &Door;
    case CaptureHost_Playback:
        return iPicKind == 1 ? &NarrowPlayback : &Playback;
    default:
        return nullptr;
    }
}

QPixmap CapturePlaceholder(const QString& strName)
{
    QPixmap picture;
    picture.load(RMX::GetSkinPath("WindowModule/Capture", strName));
    return picture;
}

} // namespace

QSize CaptureCoverSize(int iHostKind, int iPicKind, const QSize& host)
{
    const SizeRule_t* pRule = SizeRuleOf(iHostKind, iPicKind);
    if (!pRule)
        return {};
    const float f = float(pRule->bByWidth ? host.width() : host.height()) / float(pRule->dBase);
    QSize size = pRule->base;
    if (f > 1.0f)
        size = QSize(int(pRule->base.width() * f), int(pRule->base.height() * f));
    return size.width() > pRule->iCapWidth ? pRule->cap : size;
}

bool CaptureCoverFits(int iHostKind, const QSize& cover, const QSize& host)
{
    if (iHostKind == CaptureHost_Live)
        return cover.width() <= host.width() * 6 / 10;
    if (iHostKind == CaptureHost_Playback || iHostKind == CaptureHost_Door || iHostKind == CaptureHost_Face)
        return cover.height() <= host.height() * 4 / 10;
    return false;
}

int DoorEventColourKind(int iEventType, int iCategory)
{
    constexpr int AlarmCategories[] = {16, 25};
    constexpr int AbnormalCategory = 15;
    constexpr int AlwaysNormal[] = {1394, 1395, 1396, 13128};
    constexpr int AlarmType = 1003;
    if (std::find(std::begin(AlwaysNormal), std::end(AlwaysNormal), iEventType) != std::end(AlwaysNormal))
        return 0;
    if (std::find(std::begin(AlarmCategories), std::end(AlarmCategories), iCategory) != std::end(AlarmCategories)
        || iEventType == AlarmType)
        return 1;
    return iCategory == AbnormalCategory ? 2 : 0;
}

// The plain cover

CCapturePicWgt::CCapturePicWgt(QWidget* pParent, bool bToolWindow) : CCapturePicWgt(pParent, bToolWindow, nullptr)
{
    setObjectName("CCapturePicWgt");
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pRoot = new QWidget(this);
    pRoot->setObjectName("wgtRoot");
    pLayout->addWidget(pRoot);
    auto* pInner = new QVBoxLayout(pRoot);
    pInner->setObjectName("verticalLayout_2");
    pInner->setContentsMargins(4, 4, 4, 4);
    m_pPicture = new QLabel(pRoot);
    m_pPicture->setObjectName("lbPicture");
    pInner->addWidget(m_pPicture, 0, Qt::AlignCenter);
    RMX::ApplyStyleSheet(this, "WindowModule");
}

CCapturePicWgt::CCapturePicWgt(QWidget* pParent, bool bToolWindow, const char* /*szObjectName*/) : CWndCover(pParent)
{
    setWindowFlags(bToolWindow ? Qt::FramelessWindowHint | Qt::Tool : Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &CCapturePicWgt::OnHideTimeOut);
}

void CCapturePicWgt::SetHostKind(int iKind)
{
    if (m_iHostKind != iKind)
        m_iHostKind = iKind;
}

void CCapturePicWgt::SetPicKind(int iKind, const QSize& host)
{
    if (m_iPicKind == iKind)
        return;
    m_iPicKind = iKind;
    ResizeByHost(host);
}

void CCapturePicWgt::ApplyCoverSize(const QSize& size)
{
    m_coverRect = QRect(geometry().topLeft(), size);
    setGeometry(m_coverRect);
}

void CCapturePicWgt::ResizeByHost(const QSize& host)
{
    const QSize size = CaptureCoverSize(m_iHostKind, m_iPicKind, host);
    if (size.isValid())
        ApplyCoverSize(size);
    if (m_iShowState == CaptureShow_Placeholder)
        ShowPlaceholder();
}

bool CCapturePicWgt::FitsHost(const QSize& host) const
{
    return m_iShowState != CaptureShow_Hidden && CaptureCoverFits(m_iHostKind, m_coverRect.size(), host);
}

QPoint CCapturePicWgt::GetCoverPos(const QSize& host) const
{
    return {host.width() - CoverRightGap - m_coverRect.width(), CoverTop};
}

void CCapturePicWgt::FollowHost(const QSize& host, bool bWanted)
{
    ResizeByHost(host);
    if (!FitsHost(host) || !bWanted) {
        hide();
        return;
    }
    move(GetCoverPos(host));
    show();
    raise();
}

int CCapturePicWgt::SetPicture(const QPixmap& picture, const QVariant& /*description*/)
{
    if (!m_pPicture)
        return 0;
    const QSize target(m_coverRect.width() - PictureMargin, m_coverRect.height() - PictureMargin);
    const Qt::AspectRatioMode eMode = m_iHostKind == CaptureHost_Playback ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio;
    m_pPicture->setPixmap(
        picture.isNull() || !target.isValid() ? picture : picture.scaled(target, eMode, Qt::SmoothTransformation));
    return 0;
}

void CCapturePicWgt::ClearPicture()
{
    if (m_pPicture)
        m_pPicture->setPixmap({});
}

void CCapturePicWgt::ShowPlaceholder()
{
    if (m_iHostKind == CaptureHost_Live || m_iHostKind == CaptureHost_Playback)
        SetPicture(CapturePlaceholder("car.png"), {});
    else if (m_iHostKind == CaptureHost_Door || m_iHostKind == CaptureHost_Face)
        SetPicture(CapturePlaceholder("face.png"), {});
}

void CCapturePicWgt::RestartHideTimer()
{
    m_hideTimer.stop();
    m_hideTimer.start(HideDelayMs);
}

void CCapturePicWgt::OnHideTimeOut()
{
    m_iShowState = CaptureShow_Hidden;
    hide();
    emit SignalCaptureWndHide();
}

void CCapturePicWgt::hideEvent(QHideEvent* pEvent)
{
    m_iShowState = CaptureShow_Hidden;
    CWndCover::hideEvent(pEvent);
}

// The door variant

CDoorCapturePicWgt::CDoorCapturePicWgt(QWidget* pParent, bool bToolWindow)
    : CCapturePicWgt(pParent, bToolWindow, "CDoorCapturePicWgt")
{
    setObjectName("CDoorCapturePicWgt");
    setFixedSize(128, 159);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pRoot = new QWidget(this);
    m_pRoot->setObjectName("wgtRoot");
    m_pRoot->setFixedSize(128, 159);
    pOuter->addWidget(m_pRoot);

    auto* pRootLayout = new QVBoxLayout(m_pRoot);
    pRootLayout->setObjectName("verticalLayout_2");
    pRootLayout->setSpacing(0);
    pRootLayout->setContentsMargins(1, 1, 1, 1);
    m_pType = new QWidget(m_pRoot);
    m_pType->setObjectName("wgtType");
    m_pType->setFixedHeight(20);
    auto* pTypeLayout = new QVBoxLayout(m_pType);
    pTypeLayout->setContentsMargins(8, 0, 8, 0);
    m_pEventType = AddLabel(pTypeLayout, "lbEventType");
    m_pEventType->setFixedHeight(20);
    pRootLayout->addWidget(m_pType);

    auto* pBody = new QVBoxLayout;
    pBody->setObjectName("verticalLayout_3");
    pBody->setSpacing(8);
    pBody->setContentsMargins(8, 4, 8, 8);
    m_pPicture = new QLabel(m_pRoot);
    m_pPicture->setObjectName("lbBG");
    m_pPicture->setFixedSize(68, 68);
    m_pPicture->setAlignment(Qt::AlignCenter);
    pBody->addWidget(m_pPicture, 0, Qt::AlignHCenter);
    auto* pTexts = new QVBoxLayout;
    pTexts->setObjectName("verticalLayout_4");
    pTexts->setSpacing(2);
    m_pName = AddLabel(pTexts, "lbName");
    m_pPointName = AddLabel(pTexts, "lbPointName");
    m_pTime = AddLabel(pTexts, "lbTime");
    pBody->addLayout(pTexts);
    pRootLayout->addLayout(pBody);

    RMX::ApplyStyleSheet(this, "WindowModule");
    style()->unpolish(this);
    style()->polish(this);
}

QLabel* CDoorCapturePicWgt::AddLabel(QLayout* pLayout, const char* szName)
{
    auto* pLabel = new QLabel(m_pRoot);
    pLabel->setObjectName(szName);
    pLabel->setTextFormat(Qt::PlainText);
    pLayout->addWidget(pLabel);
    return pLabel;
}

void CDoorCapturePicWgt::ResizeByHost(const QSize& /*host*/)
{
    setFixedSize(CardSize);
    ApplyCoverSize(CardSize);
    if (GetShowState() == CaptureShow_Placeholder)
        ShowPlaceholder();
}

bool CDoorCapturePicWgt::FitsHost(const QSize& host) const
{
    constexpr int HostMargin = 58;
    return GetShowState() != CaptureShow_Hidden && GetCoverRect().height() <= host.height() - HostMargin;
}

void CDoorCapturePicWgt::ShowPlaceholder()
{
    SetPicture(CapturePlaceholder("face.png"), {});
}

void CDoorCapturePicWgt::ClearPicture()
{
    m_pPicture->setPixmap({});
    for (QLabel* pLabel : {m_pEventType, m_pName, m_pPointName, m_pTime})
        pLabel->clear();
}

int CDoorCapturePicWgt::SetPicture(const QPixmap& picture, const QVariant& description)
{
    DoorEventInfo info;
    DoorEventInfoFromList(description.toStringList(), info);

    const int iCategory = Vicore::CAlarmType::Instance().GetAccessEventCategoryId(info.iEventType, -1);
    const int iKind = DoorEventColourKind(info.iEventType, iCategory);
    const QColor title = iKind == 1 ? m_clrTitleAlarm : iKind == 2 ? m_clrTitleAbnormal : m_clrTitleNormal;
    const QColor ground = iKind == 1   ? m_clrBackgroundAlarm
                          : iKind == 2 ? m_clrBackgroundAbnormal
                                       : m_clrBackgroundNormal;
    m_pType->setStyleSheet(QString("QWidget#wgtType{background-color:%1;}").arg(title.name()));
    m_pRoot->setStyleSheet(QString("QWidget#wgtRoot{background-color:%1;border:1px solid %2;}")
                               .arg(ground.name(QColor::HexArgb), title.name()));

    m_pPicture->setPixmap(
        picture.isNull() ? picture : picture.scaled(m_pPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    const QString strType = Vicore::CAlarmType::Instance().CovertAlarmNameByType(info.iEventType, -1);
    const std::pair<QLabel*, QString> texts[] = {{m_pEventType, strType},
                                                 {m_pName, info.strPersonName},
                                                 {m_pPointName, info.strPointName},
                                                 {m_pTime, info.strTime}};
    for (const auto& [pLabel, strText] : texts) {
        pLabel->setText(strText);
        pLabel->setToolTip(strText);
    }
    return 0;
}

} // namespace WindowModule
