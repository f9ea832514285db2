#include "MonitorUI/UI/WebBrowser/WebTabWidget.h"

#include "facade/web/WebView.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLineEdit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace WindowModule {

namespace {

constexpr int ToolRowMaxHeight = 40;
constexpr QSize ToolButtonMax = {20, 32};
constexpr int UrlEditMaxHeight = 35;
constexpr int RightMargin = 12;

} // namespace

WebTabWidget::WebTabWidget(QWidget* pParent)
    : QWidget(pParent),
      m_pFavorite(new WYGUI::WyIconPushButton),
      m_pRefresh(new WYGUI::WyIconPushButton),
      m_pUrlEdit(new WYGUI::WyLineEdit),
      m_pWebView(new Vicore::CWebView)
{
    setObjectName("webTabWidget");
    auto* pToolRow = new QWidget;
    pToolRow->setObjectName("widget");
    pToolRow->setMaximumHeight(ToolRowMaxHeight);
    m_pFavorite->setObjectName("btnFavorite");
    m_pFavorite->setToolTip(tr("Save Webpage"));
    m_pFavorite->setIcon(QIcon(RMX::GetSkinPath("WindowModule", "favourites-n.svg")));
    m_pRefresh->setObjectName("reflesh");
    m_pRefresh->setToolTip(tr("Refresh"));
    m_pRefresh->setIcon(QIcon(RMX::GetSkinPath("WindowModule", "refresh-n.svg")));
    for (WYGUI::WyIconPushButton* pButton : {m_pFavorite, m_pRefresh})
        pButton->setMaximumSize(ToolButtonMax);
    m_pUrlEdit->setObjectName("urlEdit");
    m_pUrlEdit->setMaximumHeight(UrlEditMaxHeight);
    m_pWebView->setObjectName("linkWebView");
    m_pWebView->setMinimumSize(0, 0);

    auto* pRow = new QHBoxLayout(pToolRow);
    pRow->setObjectName("horizontalLayout");
    pRow->setContentsMargins(0, 0, RightMargin, 0);
    pRow->addSpacerItem(new QSpacerItem(11, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    pRow->addWidget(m_pFavorite);
    pRow->addWidget(m_pRefresh);
    pRow->addWidget(m_pUrlEdit);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName("verticalLayout");
    pLayout->setContentsMargins({});
    pLayout->setSpacing(0);
    pLayout->addWidget(pToolRow);
    pLayout->addWidget(m_pWebView, 1);
    RMX::ApplyStyleSheet(this, "WindowModule", "WebTabWidget.qss");

    connect(m_pFavorite, &QPushButton::clicked, this, &WebTabWidget::OnFavoriteClicked);
    connect(m_pRefresh, &QPushButton::clicked, this, &WebTabWidget::OnRefleshClicked);
    connect(m_pWebView, &Vicore::CWebView::sgnTitleChange, this, &WebTabWidget::OnTitleChange);
    connect(m_pWebView, &Vicore::CWebView::sgnMainCall, this, &WebTabWidget::sgnMainCall);
    connect(m_pWebView, &Vicore::CWebView::sgnJumpCall, this, &WebTabWidget::sgnJumpCall);
}

void WebTabWidget::OpenUrl(const QString& strUrl)
{
    m_pUrlEdit->setText(strUrl);
    m_pWebView->SetUrl(strUrl);
}

QString WebTabWidget::GetUrlText() const
{
    return m_pUrlEdit->text();
}

void WebTabWidget::Load(const QString& strUrl)
{
    // The view navigates when it is given an address; the one it shows already is loaded again.
    if (strUrl == m_pWebView->GetUrl())
        m_pWebView->Reload();
    else
        m_pWebView->SetUrl(strUrl);
}

void WebTabWidget::keyPressEvent(QKeyEvent* pEvent)
{
    // Enter goes to the address, and loads it again when the page shows it already.
    if ((pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) && !GetUrlText().isEmpty())
        return Load(GetUrlText());
    QWidget::keyPressEvent(pEvent);
}

void WebTabWidget::OnJumpClicked()
{
    if (!GetUrlText().isEmpty())
        m_pWebView->SetUrl(GetUrlText());
}

void WebTabWidget::OnRefleshClicked()
{
    if (!GetUrlText().isEmpty())
        Load(GetUrlText());
}

void WebTabWidget::OnFavoriteClicked()
{
    if (!GetUrlText().isEmpty())
        emit sgnFavoriteClicked(m_strTitle, GetUrlText());
}

void WebTabWidget::OnTitleChange(const QString& strTitle)
{
    m_strTitle = strTitle;
    emit sgnTitleChange(strTitle);
}

} // namespace WindowModule
