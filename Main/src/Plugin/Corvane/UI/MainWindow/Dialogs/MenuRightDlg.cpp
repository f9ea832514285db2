#include "Corvane/MainWindow/Dialogs/MenuRightDlg.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyWaterMarkManager.h"

#include <QLabel>
#include <QLayout>

namespace Corvane {

using namespace FormParts;
using namespace std::chrono_literals;

CMenuRightDlg::CMenuRightDlg(const QString& strText, QWidget* parent, bool bClosePage)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_strText(strText),
      m_bClosePage(bClosePage),
      m_pTextLabel(nullptr)
{
    // The frame is drawn by the body, so that the window around it stays clear.
    QWidget* pBody = Create(this, "widget");
    Column(this, 0, {pBody});
    m_pTextLabel = CreateText(pBody, "m_pTextLabel", "");
    m_pTextLabel->setAlignment(Qt::AlignCenter);
    m_pTextLabel->setSizePolicy(QSizePolicy::Expanding, m_pTextLabel->sizePolicy().verticalPolicy());
    auto* pButton = Create<WYGUI::WyPushButton>(pBody, "m_pOkButton", {160, FieldHeight});
    pButton->setText(bClosePage ? tr("Close Now") : tr("Log out Now"));
    Column(pBody, 16, {Create<QLabel>(pBody, "m_pIconLabel", {0, 48}), m_pTextLabel, pButton}, {32, 28, 32, 28});
    pBody->layout()->setAlignment(pButton, Qt::AlignHCenter);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(420, 230);
    UpdateText();

    connect(pButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(&m_timer, &QTimer::timeout, this, &CMenuRightDlg::OnTimeOut);
    m_timer.start(1s);

    WYGUI::WyWaterMarkManager::Instance().CreateWaterMarkWidget(this);
    setObjectName("CMenuRightDlg");
    RMX::ApplyStyleSheet(this, "Corvane");
}

CMenuRightDlg::~CMenuRightDlg()
{
    WYGUI::WyWaterMarkManager::Instance().DestroyWaterMarkWidget(this);
}

void CMenuRightDlg::OnTimeOut()
{
    if (m_iSecondsLeft == 0)
        return accept();
    --m_iSecondsLeft;
    UpdateText();
}

void CMenuRightDlg::UpdateText()
{
    const QString strCountdown =
        (m_bClosePage ? tr("This page will be closed in %1 sec.") : tr("You will be logged out in %1 sec."))
            .arg(m_iSecondsLeft);
    m_pTextLabel->setText(m_strText.isEmpty() ? strCountdown : m_strText + ' ' + strCountdown);
}

} // namespace Corvane
