#include "Corvane/Shell/ExitMessageBox.h"

#include "Corvane/Shell/WarningRow.h"
#include "base/Log.h"
#include "widgets/WyButtons.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTimer>

namespace Corvane {

CExitMessageBox::CExitMessageBox(const QString& strTitle, const QString& strText, QWidget* pParent)
    : WyDialog(pParent), m_strText(strText), m_pRow(new CWarningRow)
{
    SetTitle(strTitle);
    SetTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* pOk = new WYGUI::WyPushButton(tr("OK"));
    pOk->setObjectName("MsgBtnOk");
    pOk->setFixedSize(80, 32);
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* pButtons = new QHBoxLayout;
    pButtons->setContentsMargins(0, 12, 12, 12);
    pButtons->addStretch();
    pButtons->addWidget(pOk);

    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setContentsMargins({});
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pRow, 1);
    pLayout->addLayout(pButtons);
    pOk->setFocus();
    resize(CWarningRow::DialogWidth, 196);
    ShowText();

    auto* pTimer = new QTimer(this);
    connect(pTimer, &QTimer::timeout, this, &CExitMessageBox::OnTimeOut);
    pTimer->start(std::chrono::seconds(1));
    KLOG_INFO("Exit Client cause : [%s] [%s]", qUtf8Printable(strTitle), qUtf8Printable(strText));
}

QPixmap CExitMessageBox::GetWarningImage() const
{
    return m_pRow->IconLabel()->pixmap(Qt::ReturnByValue);
}

void CExitMessageBox::SetWarningImage(const QPixmap& image)
{
    m_pRow->IconLabel()->setPixmap(image);
}

void CExitMessageBox::OnTimeOut()
{
    if (m_iRemainingSeconds == 0)
        return accept();
    --m_iRemainingSeconds;
    ShowText();
}

void CExitMessageBox::ShowText()
{
    const QString strCountdown = tr("The client will restart in %1 sec.").arg(m_iRemainingSeconds);
    m_pRow->TextLabel()->setText(m_strText.isEmpty() ? strCountdown : m_strText + ' ' + strCountdown);
}

} // namespace Corvane
