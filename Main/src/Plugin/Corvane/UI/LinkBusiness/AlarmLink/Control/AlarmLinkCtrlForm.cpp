/*
 * Builds the widget tree of the linkage panel and fills the Form_t pointers through which the
 * other sources reach it. BuildForm lays out two columns: a menu of fixed width on the left, and a
 * title bar above the row list on the right. FinishSpeakerBar then gives the three speaker buttons
 * their icons, tips and shared click slot. It dereferences buttons that BuildForm makes, so it has
 * to run second, as it does in the constructor. Widgets are created with a parent and freed by Qt
 * through it; Form_t merely borrows the pointers.
 */
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmLinkCtrlForm.h"

#include "widgets/Skin.h"
#include "widgets/WyLabels.h"
#include "widgets/WyLayouts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Corvane {

namespace {

/// The panel's form is translated in the context its catalogue entries were made for.
QString FormText(const char* pszText)
{
    // The lookup happens at run time. QT_TRANSLATE_NOOP at the call sites just marks the literal
    // for extraction, so both have to name the same context or the text stays untranslated.
    return QCoreApplication::translate("CAlarmLinkCtrlWidget", pszText);
}

constexpr QSize InitialSize{788, 378};
constexpr int MenuWidth = 260;
constexpr int TitleHeight = 44;
// Fits the menu title exactly: TitleHeight 44 less the margins of 12 above and 12 below leaves 20.
constexpr int LineHeight = 20;
constexpr int SquareButton = 32;

QWidget* NewWidget(QWidget* pParent, const char* pszName)
{
    auto* pWidget = new QWidget(pParent);
    pWidget->setObjectName(pszName);
    return pWidget;
}

QLabel* NewLabel(QWidget* pParent, const char* pszName, const QString& strText)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(pszName);
    pLabel->setFixedHeight(LineHeight);
    return pLabel;
}

WYGUI::WyGhostButton* NewBarButton(QWidget* pParent, const char* pszName)
{
    auto* pButton = new WYGUI::WyGhostButton({}, pParent);
    pButton->setObjectName(pszName);
    pButton->setFixedSize(SquareButton, SquareButton);
    // A click on the bar leaves the keyboard focus where it was, for example in the list.
    pButton->setFocusPolicy(Qt::NoFocus);
    pButton->setIconSize({20, 20});
    return pButton;
}

} // namespace

// Has to run once, before anything else touches m_pForm, whose pointers are null until then.
void CAlarmLinkCtrlWidget::BuildForm()
{
    Form_t& form = *m_pForm;
    resize(InitialSize);
    // The initial height is also the lower limit; the width gets no such limit here.
    setMinimumHeight(InitialSize.height());

    auto* pRootLayout = WYGUI::NewLayout<QVBoxLayout>("verticalLayout", 0, {}, this);
    form.pWgtRoot = NewWidget(this, "wgtRoot");
    pRootLayout->addWidget(form.pWgtRoot);
    auto* pColumns = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout", 0, {}, form.pWgtRoot);

    // The menu of groups
    auto* pLeft = new QVBoxLayout;
    pLeft->setObjectName("verticalLayout_5");
    pLeft->setSpacing(0);
    // The column is created without a parent; adding it hands its ownership to pColumns.
    pColumns->addLayout(pLeft);
    QWidget* pMenuTitle = NewWidget(form.pWgtRoot, "wgtMenuTitle");
    pMenuTitle->setFixedSize(MenuWidth, TitleHeight);
    WYGUI::NewLayout<QVBoxLayout>("verticalLayout_3", 0, {20, 12, 20, 12}, pMenuTitle)
        ->addWidget(form.pLbMenu = NewLabel(pMenuTitle, "lbMenu",
                                            FormText(QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Linked Action"))));
    // A dynamic property that a style sheet can select on. It is set before the constructor
    // applies the sheet, so the label needs no restyling afterwards.
    form.pLbMenu->setProperty("role", "title");
    pLeft->addWidget(pMenuTitle);
    QWidget* pMenu = NewWidget(form.pWgtRoot, "wgtMenu");
    pMenu->setFixedWidth(MenuWidth);
    form.pListMenu = new WYGUI::WyListView(pMenu);
    form.pListMenu->setObjectName("listMenu");
    WYGUI::NewLayout<QVBoxLayout>("verticalLayout_4", 0, {20, 20, 20, 20}, pMenu)->addWidget(form.pListMenu);
    pLeft->addWidget(pMenu);

    // The rows of the chosen group
    auto* pRight = new QVBoxLayout;
    pRight->setObjectName("verticalLayout_7");
    pRight->setSpacing(0);
    pColumns->addLayout(pRight);
    QWidget* pListTitle = NewWidget(form.pWgtRoot, "wgtListTitle");
    pListTitle->setMinimumWidth(340);
    pListTitle->setFixedHeight(TitleHeight);
    auto* pTitleRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_3", 12, {20, 0, 20, 0}, pListTitle);
    // The buttons beside it leave the group's name less room than some names need.
    form.pLbListTitle = new WYGUI::WyElidedLabel(pListTitle);
    form.pLbListTitle->setObjectName("lbListTitle");
    // A starting text; OnMenuListClicked replaces it with the name of the chosen group.
    form.pLbListTitle->setText(FormText(QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Alarm Output")));
    form.pLbListTitle->setFixedHeight(LineHeight);
    form.pLbListTitle->setProperty("role", "title");
    pTitleRow->addWidget(form.pLbListTitle);
    // The stretch takes the spare width and so keeps the buttons at the right edge.
    pTitleRow->addStretch();
    form.pBtnAllOpen =
        new WYGUI::WyTextPushButton(FormText(QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Open All")), pListTitle);
    form.pBtnAllOpen->setObjectName("btnAllOpen");
    form.pBtnAllOpen->setFixedHeight(LineHeight);
    pTitleRow->addWidget(form.pBtnAllOpen);
    form.pBtnAllClose =
        new WYGUI::WyTextPushButton(FormText(QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Close All")), pListTitle);
    form.pBtnAllClose->setObjectName("btnAllClose");
    form.pBtnAllClose->setFixedHeight(LineHeight);
    pTitleRow->addWidget(form.pBtnAllClose);
    // The three speaker buttons share a container, so one hide or show call switches the whole
    // bar.
    form.pWgtIPSpeakerOperation = NewWidget(pListTitle, "wgtIPSpeakerOperation");
    auto* pBar = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_6", 6, {}, form.pWgtIPSpeakerOperation);
    // Keeps the left margin that the layout already has. With 6 above and 6 below, a title 44 high
    // leaves 32, the height of a SquareButton.
    pBar->setContentsMargins(pBar->contentsMargins().left(), 6, 0, 6);
    pBar->addWidget(form.pBtnBroadcastAll = NewBarButton(form.pWgtIPSpeakerOperation, "btnBroadcastAll"));
    pBar->addWidget(form.pBtnPlayAudioAll = NewBarButton(form.pWgtIPSpeakerOperation, "btnPlayAudioAll"));
    pBar->addWidget(form.pBtnStopPlayAudioAll = NewBarButton(form.pWgtIPSpeakerOperation, "btnStopPlayAudioAll"));
    pBar->addSpacing(8);
    pTitleRow->addWidget(form.pWgtIPSpeakerOperation);
    pRight->addWidget(pListTitle);

    QWidget* pContent = NewWidget(form.pWgtRoot, "wgtContent");
    form.pListContent = new CAlarmListView(pContent);
    form.pListContent->setObjectName("listContent");
    WYGUI::NewLayout<QVBoxLayout>("verticalLayout_6", 0, {20, 20, 20, 20}, pContent)->addWidget(form.pListContent);
    pRight->addWidget(pContent);
}

// Works through a local table, so a further button needs one more entry here besides its creation
// in BuildForm.
void CAlarmLinkCtrlWidget::FinishSpeakerBar()
{
    const struct
    {
        WYGUI::WyGhostButton* pButton;
        const char* pszIcon;
        QString strTip;
    } buttons[] = {
        {m_pForm->pBtnBroadcastAll, "20_general_broadcast.svg",
         FormText(QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Broadcast"))},
        {m_pForm->pBtnPlayAudioAll, "20_general_play.svg",
         FormText(QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Play Audio"))},
        {m_pForm->pBtnStopPlayAudioAll, "20_general_stop.svg",
         FormText(QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Stop Playing"))},
    };
    for (const auto& button : buttons) {
        button.pButton->SetMainStyle();
        button.pButton->SetBackgroundImage(RMX::IconPath(button.pszIcon));
        button.pButton->setToolTip(button.strTip);
        // The buttons share one slot, which tells them apart by sender().
        connect(button.pButton, &QPushButton::clicked, this, &CAlarmLinkCtrlWidget::OnIPSpeakerOperationBtnClicked);
    }
    // Stays hidden until AddSpeakerRows meets a speaker that is not an ONVIF device.
    m_pForm->pWgtIPSpeakerOperation->hide();
}

} // namespace Corvane
