#include "MonitorUI/UI/EventInfoView/AlarmInfo/ProtocolDetail.h"

#include "MonitorUI/UI/EventInfoView/AlarmInfo/HyperTextEdit.h"
#include "widgets/WyButtons.h"

#include <QVBoxLayout>

namespace MonitorUI {

namespace {

constexpr QSize DialogSize{600, 548};
constexpr QSize ButtonSize{80, 32};
constexpr int Margin = 20;

} // namespace

CProtocolDetail::CProtocolDetail(QWidget* parent) : WyDialog(parent), m_pBody(new HyperTextEdit)
{
    setObjectName("CProtocolDetail");
    SetTitle(tr("Protocol Content"));
    resize(DialogSize);
    m_pBody->setObjectName("txtProtocolBody");
    m_pBody->setStyleSheet("QTextEdit{font-size: 14px}");

    auto* pClose = new WYGUI::WySubPushButton(tr("Close"));
    pClose->setObjectName("btnClose");
    pClose->setMinimumSize(ButtonSize);
    connect(pClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setContentsMargins(Margin, Margin, Margin, Margin);
    pLayout->setSpacing(Margin);
    pLayout->addWidget(m_pBody);
    pLayout->addWidget(pClose, 0, Qt::AlignRight);
}

void CProtocolDetail::SetContent(const QString& strText)
{
    m_pBody->setPlainText(strText);
}

} // namespace MonitorUI
