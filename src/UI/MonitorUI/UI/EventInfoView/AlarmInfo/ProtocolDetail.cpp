#include "MonitorUI/UI/EventInfoView/AlarmInfo/ProtocolDetail.h"

#include "MonitorUI/UI/EventInfoView/AlarmInfo/HyperTextEdit.h"
#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QBoxLayout>
#include <QScrollArea>

namespace MonitorUI {

namespace {

constexpr QSize DialogSize{600, 548};
constexpr QSize RootSize{600, 508};
constexpr QSize ButtonSize{80, 32};
constexpr int BodyMargin = 21;
constexpr int ToolbarHeight = 58;
constexpr QMargins ToolbarMargins{12, 10, 22, 10};

} // namespace

CProtocolDetail::CProtocolDetail(QWidget* parent) : WyDialog(parent), m_pBody(new HyperTextEdit)
{
    resize(DialogSize);
    SetTitle(tr("Protocol Content"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    m_pBody->setObjectName("txtProtocolBody");
    m_pBody->setStyleSheet("QTextEdit{font-size: 14px}");
    m_pBody->clear();

    auto* pScrollArea = new QScrollArea;
    pScrollArea->setObjectName("scrollArea");
    pScrollArea->setWidgetResizable(true);
    pScrollArea->setWidget(m_pBody);
    auto* pBody = new QWidget;
    pBody->setObjectName("wgtProtocolBody");
    auto* pBodyLayout = new QHBoxLayout(pBody);
    pBodyLayout->setSpacing(0);
    pBodyLayout->setContentsMargins(BodyMargin, BodyMargin, BodyMargin, BodyMargin);
    pBodyLayout->addWidget(pScrollArea);

    auto* pClose = new WYGUI::WySubPushButton(tr("Close"));
    pClose->setObjectName("btnClose");
    pClose->setMinimumSize(ButtonSize);
    pClose->setFixedHeight(ButtonSize.height());
    connect(pClose, &QPushButton::clicked, this, &CProtocolDetail::OnCloseButtonClicked);
    auto* pToolbar = new QWidget;
    pToolbar->setObjectName("wgtToolbar");
    pToolbar->setFixedHeight(ToolbarHeight);
    auto* pToolbarLayout = new QHBoxLayout(pToolbar);
    pToolbarLayout->setSpacing(0);
    pToolbarLayout->setContentsMargins(ToolbarMargins);
    pToolbarLayout->addStretch();
    pToolbarLayout->addWidget(pClose);

    auto* pRoot = new QWidget;
    pRoot->setObjectName("wgtRoot");
    pRoot->setFixedSize(RootSize);
    auto* pRootLayout = new QVBoxLayout(pRoot);
    pRootLayout->setObjectName("verticalLayout_8");
    pRootLayout->setSpacing(0);
    pRootLayout->setContentsMargins(0, 0, 0, 0);
    pRootLayout->addWidget(pBody);
    pRootLayout->addWidget(pToolbar);

    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(1, 0, 1, 1);
    pLayout->addWidget(pRoot);

    setObjectName("CProtocolDetail");
    RMX::ApplyStyleSheet(this, AlarmInfoSkinFolder);
}

void CProtocolDetail::SetContent(const QString& strText)
{
    m_pBody->setPlainText(strText);
}

// Hiding ends the modal run, as closing would.
void CProtocolDetail::OnCloseButtonClicked()
{
    hide();
}

} // namespace MonitorUI
