/*
 * Builds the widget tree of a call dialog in plain Qt code and fills in its fixed texts. Small
 * helpers make named widgets, nested layouts and spacers; setupUi combines them into a video
 * column of fixed width and an entrance column with three stacked pages, and keeps pointers to
 * many of them in the struct's fields. It ends by calling retranslateUi, which writes through
 * those fields, so the labels must exist by then. Parents and layouts take ownership as the tree
 * grows, so nothing is deleted here. No signal is connected and no widget is hidden in this code.
 */
#include "WebBusinessModule/AccessMainControl/VTCallByParkinglotDlgForm.h"

#include "WebBusinessModule/AccessMainControl/CallWidgets.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLabels.h"
#include "widgets/WyLayouts.h"
#include "widgets/WyLineEdit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace WebBusinessModule {

namespace {

/// A margin that keeps the style's.
constexpr int Default = -1;

/// A nested layout without a widget of its own; a margin left to the style is none inside another layout.
template <class Layout>
Layout* Nest(QBoxLayout* pOuter, int iSpacing, QMargins margins = {})
{
    // Made without a parent, because a layout given a widget parent would try to become that
    // widget's main layout. The outer layout adopts it below.
    auto* pLayout = new Layout;
    pLayout->setSpacing(iSpacing);
    // Only Default is replaced, by 0; other values pass through. For example {Default, Default, 0,
    // Default} becomes {0, 0, 0, 0}, and {Default, 0, Default, 0} ends up the same.
    const auto own = [](int iMargin) { return iMargin == Default ? 0 : iMargin; };
    pLayout->setContentsMargins(own(margins.left()), own(margins.top()), own(margins.right()), own(margins.bottom()));
    // The outer layout takes ownership and must already sit on a widget, as it does for the
    // callers here. Attaching the new layout while it is still empty means that widgets added to
    // it later are placed in a layout that already belongs to a widget.
    pOuter->addLayout(pLayout);
    return pLayout;
}

// The object name is what Qt style sheets and findChild match, so changing one can silently break
// a style rule or a lookup. A null parent is meant for stack pages: such a widget has no owner
// until QStackedWidget::addWidget adopts it.
QWidget* Widget(QWidget* pParent, const char* pName)
{
    auto* pWidget = new QWidget(pParent);
    pWidget->setObjectName(pName);
    return pWidget;
}

QLabel* Label(QWidget* pParent, const char* pName)
{
    auto* pLabel = new QLabel(pParent);
    pLabel->setObjectName(pName);
    // QLabel guesses the format by default and would render text that looks like markup. With
    // PlainText a value such as "<b>A1</b>" appears character for character.
    pLabel->setTextFormat(Qt::PlainText);
    return pLabel;
}

/// A label of outside text, such as a lot's or an owner's name, which may be longer than its column.
QLabel* ElidedLabel(QWidget* pParent, const char* pName)
{
    // Returned as a plain QLabel, so a field of the form has the same type whether its text can be
    // cut short or not.
    auto* pLabel = new WYGUI::WyElidedLabel(pParent);
    pLabel->setObjectName(pName);
    return pLabel;
}

/// A pass status: at least its column's width, and as wide as its text, so that a long verdict is read whole.
void FitStatus(QWidget* pPlate, QLabel* pStatus)
{
    // Lifts the cap that Limit may have set before, so this has to run after Limit; the other way
    // round the cap would come back. The minimum width and the fixed height set by Limit stay in
    // force.
    pPlate->setMaximumWidth(QWIDGETSIZE_MAX);
    // Maximum stops the plate at its size hint, so it does not stretch across the column it stands
    // in. With the minimum of 108 a hint of 80 still gives 108 pixels, while a hint of 150 gives
    // 150. The vertical policy is passed back unchanged.
    pPlate->setSizePolicy(QSizePolicy::Maximum, pPlate->sizePolicy().verticalPolicy());
    // The inner label needs its own cap lifted as well, or it would stay at 120 pixels inside a
    // wider plate.
    pStatus->setMaximumWidth(QWIDGETSIZE_MAX);
}

// A 20 by 20 label for a small picture. The size is fixed, so the text beside it does not move
// when the picture is set late or is missing.
QLabel* Icon(QWidget* pParent, const char* pName)
{
    QLabel* pLabel = Label(pParent, pName);
    pLabel->setFixedSize(20, 20);
    return pLabel;
}

// Creates any button class that can be built from a parent alone. The size is fixed, so a longer
// caption does not widen the button; whoever sets the caption has to choose a fitting width too.
// The default is 40 by 32, and icon buttons pass 32 by 32.
template <class Button>
Button* MakeButton(QWidget* pParent, const char* pName, QSize size = {40, 32})
{
    auto* pButton = new Button(pParent);
    pButton->setObjectName(pName);
    pButton->setFixedSize(size);
    return pButton;
}

// The fixed size wins over whatever size policy a caller sets afterwards.
WYGUI::WyLineEdit* LineEdit(QWidget* pParent, const char* pName, QSize size)
{
    auto* pEdit = new WYGUI::WyLineEdit(pParent);
    pEdit->setObjectName(pName);
    pEdit->setFixedSize(size);
    return pEdit;
}

// The result has no parent. It must be handed to a layout with addItem, which then owns and
// deletes it.
QSpacerItem* Spacer(int iWidth, int iHeight, QSizePolicy::Policy eHorizontal, QSizePolicy::Policy eVertical)
{
    return new QSpacerItem(iWidth, iHeight, eHorizontal, eVertical);
}

// A filler for rows. The width is only a preference: an Expanding spacer grows with the row and
// can also shrink to 0, so Stretch(198) asks for 198 pixels but gives them up when the row is
// tight. The height of 20 is a minimum.
QSpacerItem* Stretch(int iWidth = 40)
{
    return Spacer(iWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Bounds the width between two values and fixes the height. A height of 0 or less leaves the
// height to the layout, which is how the plate text uses it.
void Limit(QWidget* pWidget, int iMinWidth, int iMaxWidth, int iHeight)
{
    pWidget->setMinimumWidth(iMinWidth);
    pWidget->setMaximumWidth(iMaxWidth);
    if (iHeight > 0)
        pWidget->setFixedHeight(iHeight);
}

/// The names of one pane's plate: its text and edit button, over the editor that takes their place.
struct PlateNames_t
{
    // The callers fill this struct by position in a braced list, so the order of the fields is
    // part of the contract. Swapping two of them still compiles, since they all have the same
    // type, but gives widgets each other's names.
    const char* pBlock;
    const char* pColumn;
    const char* pCar;
    const char* pEdit;
    const char* pLineEdit;
    const char* pOK;
    const char* pCancel;
};

// The widgets of one plate block, handed back so that setupUi can copy them into the separate
// fields of the entry page or the exit page. It owns nothing: the widgets are children of pBlock,
// and pBlock is a child of the parent passed in.
struct PlateBlock_t
{
    QWidget* pBlock = nullptr;
    QLabel* pCar = nullptr;
    WYGUI::WyButton* pEdit = nullptr;
    WYGUI::WyLineEdit* pLineEdit = nullptr;
    WYGUI::WyButton* pOK = nullptr;
    WYGUI::WyButton* pCancel = nullptr;
};

// Builds the same plate block for the entry and the exit page. The plate text, its edit button and
// the editor with OK and Cancel all lie in one row, and all start out unhidden. Qt gives hidden
// widgets no room, so whichever part is hidden, the rest moves up to the left edge. The caller
// still has to add pBlock to a layout of its own.
PlateBlock_t MakePlateBlock(QWidget* pParent, const PlateNames_t& names, int iRowSpacing, QMargins editMargins)
{
    PlateBlock_t block;
    block.pBlock = Widget(pParent, names.pBlock);
    auto* pColumn = WYGUI::NewLayout<QVBoxLayout>(names.pColumn, 8, {}, block.pBlock);
    auto* pRow = Nest<QHBoxLayout>(pColumn, iRowSpacing, {Default, Default, 0, Default});
    block.pCar = Label(block.pBlock, names.pCar);
    // Between 97 and 106 pixels wide; the 0 leaves the height free.
    Limit(block.pCar, 97, 106, 0);
    block.pEdit = MakeButton<WYGUI::WyGhostButton>(block.pBlock, names.pEdit, {32, 32});
    pRow->addWidget(block.pCar);
    pRow->addWidget(block.pEdit);
    // The editor group is a layout inside the row, not a widget, so it cannot be hidden in one
    // call. The field and its two buttons have to be shown and hidden one by one.
    auto* pEditRow = Nest<QHBoxLayout>(pRow, 12, editMargins);
    block.pLineEdit = LineEdit(block.pBlock, names.pLineEdit, {180, 32});
    block.pOK = MakeButton<WYGUI::WyGhostButton>(block.pBlock, names.pOK, {32, 32});
    block.pCancel = MakeButton<WYGUI::WyGhostButton>(block.pBlock, names.pCancel, {32, 32});
    pEditRow->addWidget(block.pLineEdit);
    pEditRow->addWidget(block.pOK);
    pEditRow->addWidget(block.pCancel);
    // Takes up the width left over, so the parts keep to the left instead of spreading out.
    pRow->addItem(Stretch());
    return block;
}

} // namespace

// Creates everything below pRoot and sets the struct's fields. Call it once for a root that has no
// layout yet, and before any field is used. Widgets are created with their later container as
// parent and added to its layout afterwards; the order of the addWidget calls, not the order of
// creation, decides where they appear.
void Ui_VTCallByParkinglotDlg::setupUi(QWidget* pRoot)
{
    auto* pRootLayout = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_root", 0, {1, 0, 1, 1}, pRoot);
    wgtRootVTCall = Widget(pRoot, "wgtRootVTCall");
    wgtRootVTCall->setMinimumHeight(646);
    pRootLayout->addWidget(wgtRootVTCall);
    auto* pRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_root", 0, {32, 20, 0, 20}, wgtRootVTCall);
    // An empty widget to the left of both columns. Once the right column has reached its maximum
    // of 432 pixels and the left one keeps its 600, the remaining width of the window goes here.
    pRow->addWidget(Widget(wgtRootVTCall, "widget_2"));

    // ---- Left column
    wgtLeft = Widget(wgtRootVTCall, "wgtLeft");
    // The left column does not follow the window. Its rows can therefore count on 600 pixels.
    wgtLeft->setFixedWidth(600);
    pRow->addWidget(wgtLeft);
    auto* pLeft = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_left", 0, {}, wgtLeft);

    QWidget* pTop = Widget(wgtLeft, "wgtTop");
    auto* pTopRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_top", 12, {0, 0, 0, 12}, pTop);
    lbTitle = ElidedLabel(pTop, "lbTitle");
    pTopRow->addWidget(lbTitle);
    pTopRow->addItem(Stretch(198));
    btnPortra = MakeButton<WYGUI::WySubPushButton>(pTop, "btnPortra");
    // Checkable, as is the next button, so that each can show whether its picture is the chosen
    // one. The form puts them in no button group.
    btnPortra->setCheckable(true);
    btnTrafo = MakeButton<WYGUI::WySubPushButton>(pTop, "btnTrafo");
    btnTrafo->setCheckable(true);
    pTopRow->addWidget(btnPortra);
    pTopRow->addWidget(btnTrafo);
    pLeft->addWidget(pTop);

    stackedWidgetVideo = new QStackedWidget(wgtLeft);
    stackedWidgetVideo->setObjectName("stackedWidgetVideo");
    // The two video surfaces start without a parent, and the stack adopts them when they are
    // added. The order of adding sets the index: wgtPlayPortra is 0 and wgtPlayTrafo is 1.
    wgtPlayPortra = Widget(nullptr, "wgtPlayPortra");
    wgtPlayTrafo = Widget(nullptr, "wgtPlayTrafo");
    stackedWidgetVideo->addWidget(wgtPlayPortra);
    stackedWidgetVideo->addWidget(wgtPlayTrafo);
    pLeft->addWidget(stackedWidgetVideo);

    QWidget* pBottom = Widget(wgtLeft, "wgtBottom");
    // Leaves room for both pages of the bar: the invite page needs 12 + 32 + 10 = 54 pixels and
    // the talk page 9 + 32 + 9 = 50.
    pBottom->setFixedHeight(56);
    auto* pBottomRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_bottom", 0, {0, 0, 12, 0}, pBottom);
    stackedWidgetPortraBottom = new QStackedWidget(pBottom);
    stackedWidgetPortraBottom->setObjectName("stackedWidgetPortraBottom");
    pBottomRow->addWidget(stackedWidgetPortraBottom);

    // Index 0 of the lower stack, with the buttons to answer or refuse; pageTalk follows as index
    // 1.
    pageInvite = Widget(nullptr, "pageInvite");
    auto* pInviteRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_invite", 12, {0, 12, 0, 10}, pageInvite);
    // This spacer is Fixed, unlike the ones from Stretch, so the two buttons keep their distance
    // of 200 pixels from the left. Any change in the page's width is taken up by the stretch
    // behind them.
    pInviteRow->addItem(Spacer(200, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    btnAccept = MakeButton<WYGUI::WyPushButton>(pageInvite, "btnAccept", {80, 32});
    btnReject = MakeButton<WYGUI::WyErrorButton>(pageInvite, "btnReject", {80, 32});
    pInviteRow->addWidget(btnAccept);
    pInviteRow->addWidget(btnReject);
    pInviteRow->addItem(Stretch(59));
    stackedWidgetPortraBottom->addWidget(pageInvite);

    pageTalk = Widget(nullptr, "pageTalk");
    auto* pTalkRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_talk", 0, {12, 9, 11, 9}, pageTalk);
    // The two capture buttons share a widget of their own, so they can be hidden or disabled
    // together without touching btnBye.
    wgtCapt = Widget(pageTalk, "wgtCapt");
    auto* pCaptRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_capt", 12, {}, wgtCapt);
    btnCapture = MakeButton<WYGUI::WyGhostButton>(wgtCapt, "btnCapture", {32, 32});
    btnRecord = MakeButton<WYGUI::WyGhostButton>(wgtCapt, "btnRecord", {32, 32});
    btnRecord->setCheckable(true);
    pCaptRow->addWidget(btnCapture);
    pCaptRow->addWidget(btnRecord);
    pTalkRow->addWidget(wgtCapt);
    // One stretch on each side of btnBye shares the free width, which keeps it in the middle
    // between the capture buttons and the right edge.
    pTalkRow->addItem(Stretch());
    btnBye = MakeButton<WYGUI::WyErrorButton>(pageTalk, "btnBye", {80, 32});
    pTalkRow->addWidget(btnBye);
    pTalkRow->addItem(Stretch());
    stackedWidgetPortraBottom->addWidget(pageTalk);

    // Stands beside the stack and not on one of its pages, so the volume control stays in place
    // when the bar changes from invite to talk. Its content needs 20 + 5 + 120 = 145 of the 152
    // pixels.
    wgtSound = Widget(pBottom, "wgtSound");
    wgtSound->setFixedWidth(152);
    auto* pSoundRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_sound", 5, {}, wgtSound);
    chkVolum = new QCheckBox(wgtSound);
    chkVolum->setObjectName("chkVolum");
    chkVolum->setFixedSize(20, 20);
    sliderVolume = new CVolumeSlider(wgtSound);
    sliderVolume->setObjectName("sliderVolume");
    sliderVolume->setFixedWidth(120);
    sliderVolume->setOrientation(Qt::Horizontal);
    pSoundRow->addWidget(chkVolum);
    pSoundRow->addWidget(sliderVolume);
    pBottomRow->addWidget(wgtSound);
    pLeft->addWidget(pBottom);

    // ---- Right column
    wgtRight = Widget(wgtRootVTCall, "wgtRight");
    wgtRight->setMinimumWidth(352);
    // With margins of 20 and 32 on each page this maximum leaves 432 - 52 = 380 pixels, exactly
    // the width of the picture areas on the record pages. Change these numbers together.
    wgtRight->setMaximumWidth(432);
    pRow->addWidget(wgtRight);
    auto* pRight = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_right", 0, {}, wgtRight);
    // The pages are added in the order 0 manual opening, 1 entry record, 2 exit record. Code that
    // selects a page by number depends on that order.
    stackedWidgetEntrance = new QStackedWidget(wgtRight);
    stackedWidgetEntrance->setObjectName("stackedWidgetEntrance");
    pRight->addWidget(stackedWidgetEntrance);

    // Page 0: manual opening
    pageRecordEmpty = Widget(nullptr, "pageRecordEmpty");
    auto* pEmpty = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_empty", 20, {20, 0, 32, 0}, pageRecordEmpty);
    QWidget* pMode = Widget(pageRecordEmpty, "widget");
    auto* pModeColumn = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_mode", 10, {}, pMode);
    lbModeSelect = Label(pMode, "lbModeSelect");
    pModeColumn->addWidget(lbModeSelect);
    auto* pRadios = Nest<QVBoxLayout>(pModeColumn, 12);
    // Both radio buttons get pMode as parent. Qt makes auto-exclusive buttons exclude each other
    // only among siblings, so moving one to another parent would let both be checked.
    radioDirect = new WYGUI::WyRadioButton(pMode);
    radioDirect->setObjectName("radioDirect");
    radioCapture = new WYGUI::WyRadioButton(pMode);
    radioCapture->setObjectName("radioCapture");
    pRadios->addWidget(radioDirect);
    pRadios->addWidget(radioCapture);
    pEmpty->addWidget(pMode);

    // The switch and its title lie in one widget, so they can be hidden together, and the page
    // layout then closes the gap. The same holds for widgetPlatNo below.
    widgetSpace = Widget(pageRecordEmpty, "widgetSpace");
    widgetSpace->setMinimumWidth(261);
    auto* pSpaceColumn = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_space", 4, {}, widgetSpace);
    lbSpace = Label(widgetSpace, "lbSpace");
    btnSpace = new WYGUI::WySwitchButton(widgetSpace);
    btnSpace->setObjectName("btnSpace");
    btnSpace->setFixedSize(40, 20);
    pSpaceColumn->addWidget(lbSpace);
    pSpaceColumn->addWidget(btnSpace);
    pEmpty->addWidget(widgetSpace);

    widgetPlatNo = Widget(pageRecordEmpty, "widgetPlatNo");
    auto* pPlateColumn = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_plate", 4, {}, widgetPlatNo);
    label = Label(widgetPlatNo, "label");
    pPlateColumn->addWidget(label);
    auto* pPlateRow = Nest<QHBoxLayout>(pPlateColumn, 0);
    lineEditPlatNo = LineEdit(widgetPlatNo, "lineEditPlatNo", {300, 32});
    pPlateRow->addWidget(lineEditPlatNo);
    // Keeps the field at the left. At the full page width of 380 pixels the field takes 300, and
    // this spacer shrinks from its preferred 187 to 80.
    pPlateRow->addItem(Stretch(187));
    pEmpty->addWidget(widgetPlatNo);

    QWidget* pEmptyButtons = Widget(pageRecordEmpty, "widget_3");
    auto* pEmptyRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_empty", 12, {0, 0, 12, 0}, pEmptyButtons);
    btnOpenGateEmpty = MakeButton<WYGUI::WySubPushButton>(pEmptyButtons, "btnOpenGateEmpty");
    pEmptyRow->addWidget(btnOpenGateEmpty);
    // A column around a single button. Its margins all come out as 0, so it adds no space of its
    // own.
    auto* pIgnoreColumn = Nest<QVBoxLayout>(pEmptyRow, 0, {Default, Default, 0, Default});
    btnIgnoreEmpty = MakeButton<WYGUI::WySubPushButton>(pEmptyButtons, "btnIgnoreEmpty");
    pIgnoreColumn->addWidget(btnIgnoreEmpty);
    pEmptyRow->addItem(Stretch());
    pEmpty->addWidget(pEmptyButtons);
    pEmpty->addItem(Spacer(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Index 4 is the spacer just added, after the mode, space, plate and button blocks at 0 to 3.
    // It takes the spare height and keeps the blocks at the top. A block inserted above it shifts
    // the index, and this number has to follow.
    pEmpty->setStretch(4, 1);
    stackedWidgetEntrance->addWidget(pageRecordEmpty);

    // Page 1: entry record
    pageRecordEntry = Widget(nullptr, "pageRecordEntry");
    auto* pEntry = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_entry", 20, {20, 0, 32, 0}, pageRecordEntry);
    QWidget* pTopEnter = Widget(pageRecordEntry, "wgtTopEnter");
    // The height is the sum of its parts: 24 for the heading, 4 of spacing and 238 for the
    // picture.
    pTopEnter->setFixedSize(380, 266);
    auto* pTopEnterColumn = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_topEnter", 4, {}, pTopEnter);
    QWidget* pEnterInfo = Widget(pTopEnter, "wgtEnterInfo");
    pEnterInfo->setFixedHeight(24);
    auto* pEnterInfoRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_enterInfo", 4, {4, 0, 0, 0}, pEnterInfo);
    lbEnterIcon = Icon(pEnterInfo, "lbEnterIcon");
    lbEnterText = Label(pEnterInfo, "lbEnterText");
    Limit(lbEnterText, 100, 120, 24);
    pEnterInfoRow->addWidget(lbEnterIcon);
    pEnterInfoRow->addWidget(lbEnterText);
    // Wants no width itself but takes all that is left, so icon and heading stay together at the
    // left.
    pEnterInfoRow->addItem(Spacer(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    pTopEnterColumn->addWidget(pEnterInfo);
    wgtEntryTop = Widget(pTopEnter, "wgtEntryTop");
    wgtEntryTop->setFixedSize(380, 238);
    auto* pEntryGrid = WYGUI::NewLayout<QGridLayout>("gridLayout_entry", 0, {}, wgtEntryTop);
    // The four spacers surround the centre cell (1, 1), where the picture label goes. The label
    // has the full size of wgtEntryTop, so they shrink to 0 in their expanding direction; they
    // would centre a smaller label.
    pEntryGrid->addItem(Spacer(20, 127, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    pEntryGrid->addItem(Spacer(171, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    lbEntry = Label(wgtEntryTop, "lbEntry");
    lbEntry->setFixedSize(380, 238);
    pEntryGrid->addWidget(lbEntry, 1, 1);
    pEntryGrid->addItem(Spacer(171, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    pEntryGrid->addItem(Spacer(20, 128, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    pTopEnterColumn->addWidget(wgtEntryTop);
    pEntry->addWidget(pTopEnter);

    QWidget* pEntryBody = Widget(pageRecordEntry, "widget_5");
    auto* pEntryBodyRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_entryBody", 0, {}, pEntryBody);
    QWidget* pEntryColumnWidget = Widget(pEntryBody, "widget_6");
    auto* pEntryColumn = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_entryColumn", 20, {}, pEntryColumnWidget);
    pEntryBodyRow->addWidget(pEntryColumnWidget);
    pEntry->addWidget(pEntryBody);

    QWidget* pEntryPlace = Widget(pEntryColumnWidget, "widget_8");
    auto* pEntryPlaceColumn = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_entryPlace", 8, {}, pEntryPlace);
    auto* pSiteRow = Nest<QHBoxLayout>(pEntryPlaceColumn, 4);
    lbSiteIconEntry = Icon(pEntryPlace, "lbSiteIconEntry");
    // The site name comes from outside and may be long, so it is the one that can be cut; the time
    // below it uses an ordinary label.
    lbSiteTextEntry = ElidedLabel(pEntryPlace, "lbSiteTextEntry");
    pSiteRow->addWidget(lbSiteIconEntry);
    pSiteRow->addWidget(lbSiteTextEntry);
    auto* pTimeRow = Nest<QHBoxLayout>(pEntryPlaceColumn, 4);
    lbTimeIconEntry = Icon(pEntryPlace, "lbTimeIconEntry");
    lbTimeTextEntry = Label(pEntryPlace, "lbTimeTextEntry");
    pTimeRow->addWidget(lbTimeIconEntry);
    pTimeRow->addWidget(lbTimeTextEntry);
    QWidget* pAuthorityEntry = Widget(pEntryPlace, "widget_11");
    Limit(pAuthorityEntry, 108, 120, 24);
    auto* pAuthorityEntryColumn =
        WYGUI::NewLayout<QVBoxLayout>("verticalLayout_authorityEntry", 0, {}, pAuthorityEntry);
    lbAuthorityEntry = Label(pAuthorityEntry, "lbAuthorityEntry");
    // The same bounds as the plate around it. FitStatus then lifts the upper one of 120 on both,
    // while 108 and the height of 24 remain.
    Limit(lbAuthorityEntry, 108, 120, 24);
    lbAuthorityEntry->setAlignment(Qt::AlignCenter);
    pAuthorityEntryColumn->addWidget(lbAuthorityEntry);
    FitStatus(pAuthorityEntry, lbAuthorityEntry);
    pEntryPlaceColumn->addWidget(pAuthorityEntry);
    pEntryColumn->addWidget(pEntryPlace);

    // With a row spacing of 0 the plate text and its edit button touch; the exit page passes 8.
    // The edit margins differ between the two calls as well, but Nest turns both sets into zeros.
    const PlateBlock_t entryPlate = MakePlateBlock(pEntryColumnWidget,
                                                   {"widget_9", "verticalLayout_entryPlate", "lbCarEntry",
                                                    "btnEditEntry", "lineEditCarEntry", "btnOKEntry", "btnCancelEntry"},
                                                   0, {0, Default, 0, Default});
    lbCarEntry = entryPlate.pCar;
    btnEditEntry = entryPlate.pEdit;
    lineEditCarEntry = entryPlate.pLineEdit;
    // The field keeps the 180 by 32 fixed in LineEdit, so this policy cannot make it wider.
    lineEditCarEntry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    btnOKEntry = entryPlate.pOK;
    btnCancelEntry = entryPlate.pCancel;
    pEntryColumn->addWidget(entryPlate.pBlock);

    auto* pEntryFacts = Nest<QHBoxLayout>(pEntryColumn, 20);
    auto* pEntryGroups = Nest<QVBoxLayout>(pEntryFacts, 6);
    lbVehicleGroup = Label(pEntryColumnWidget, "lbVehicleGroup");
    // The heading is held to its own height, at most 17 pixels, so that extra height goes to the
    // value below it and not between the two.
    lbVehicleGroup->setMaximumHeight(17);
    lbVehicleGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lbVehicleGroup->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbVehicleGroupText = ElidedLabel(pEntryColumnWidget, "lbVehicleGroupText");
    // Holds the first column open even when the group's name is short or empty. The second column
    // therefore starts no further left than 180 + 20 = 200 pixels.
    lbVehicleGroupText->setMinimumWidth(180);
    pEntryGroups->addWidget(lbVehicleGroup);
    pEntryGroups->addWidget(lbVehicleGroupText);
    auto* pEntryFuzzy = Nest<QVBoxLayout>(pEntryFacts, 8, {Default, 0, Default, 0});
    lbFuzzyMatch = Label(pEntryColumnWidget, "lbFuzzyMatch");
    lbFuzzyMatchText = Label(pEntryColumnWidget, "lbFuzzyMatchText");
    pEntryFuzzy->addWidget(lbFuzzyMatch);
    pEntryFuzzy->addWidget(lbFuzzyMatchText);

    QWidget* pEntryOwner = Widget(pEntryColumnWidget, "widget_10");
    auto* pEntryOwnerColumn = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_entryOwner", 8, {}, pEntryOwner);
    lbOwnerTitleEntry = Label(pEntryOwner, "lbOwnerTitleEntry");
    lbOwnerEntry = ElidedLabel(pEntryOwner, "lbOwnerEntry");
    pEntryOwnerColumn->addWidget(lbOwnerTitleEntry);
    pEntryOwnerColumn->addWidget(lbOwnerEntry);
    pEntryColumn->addWidget(pEntryOwner);

    QWidget* pEntryButtons = Widget(pEntryColumnWidget, "widget_12");
    auto* pEntryButtonRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_entryButtons", 12, {}, pEntryButtons);
    btnOpenGateEntry = MakeButton<WYGUI::WySubPushButton>(pEntryButtons, "btnOpenGateEntry");
    btnIgnoreEntry = MakeButton<WYGUI::WySubPushButton>(pEntryButtons, "btnIgnoreEntry");
    pEntryButtonRow->addWidget(btnOpenGateEntry);
    pEntryButtonRow->addWidget(btnIgnoreEntry);
    pEntryButtonRow->addItem(Stretch(70));
    pEntryColumn->addWidget(pEntryButtons);
    stackedWidgetEntrance->addWidget(pageRecordEntry);

    // Page 2: exit record
    pageRecordExit = Widget(nullptr, "pageRecordExit");
    auto* pExit = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_exit", 20, {20, 0, 32, 0}, pageRecordExit);
    widget_13 = Widget(pageRecordExit, "widget_13");
    // Same outer size as the picture area of the entry page, so the content below starts at the
    // same height on both pages.
    widget_13->setFixedSize(380, 266);
    auto* pPictures = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_pictures", 20, {}, widget_13);
    QWidget* pExitLeftRoot = Widget(widget_13, "wgtExitLeftRoot");
    pExitLeftRoot->setFixedHeight(266);
    auto* pExitLeftColumn = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_exitLeft", 4, {}, pExitLeftRoot);
    QWidget* pLeftTop = Widget(pExitLeftRoot, "wgtLeftTop");
    pLeftTop->setFixedHeight(24);
    auto* pLeftTopRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_leftTop", 0, {4, 0, 0, 0}, pLeftTop);
    lbExitIcon = Icon(pLeftTop, "lbExitIcon");
    lbExitText = Label(pLeftTop, "lbExitText");
    Limit(lbExitText, 100, 120, 24);
    pLeftTopRow->addWidget(lbExitIcon);
    pLeftTopRow->addWidget(lbExitText);
    pLeftTopRow->addItem(Spacer(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    pExitLeftColumn->addWidget(pLeftTop);
    wgtLeftPic = Widget(pExitLeftRoot, "wgtLeftPic");
    wgtLeftPic->setFixedHeight(238);
    auto* pLeftPicGrid = WYGUI::NewLayout<QGridLayout>("gridLayout_leftPic", 0, {}, wgtLeftPic);
    lbExitLeft = Label(wgtLeftPic, "lbExitLeft");
    lbExitLeft->setMinimumWidth(180);
    lbExitLeft->setFixedHeight(238);
    // Cell (1, 1) is the only one in use. Empty rows and columns of a grid take no room when the
    // spacing is 0.
    pLeftPicGrid->addWidget(lbExitLeft, 1, 1);
    pExitLeftColumn->addWidget(wgtLeftPic);
    pPictures->addWidget(pExitLeftRoot);

    // The right half, with heading and picture in one widget. If it is hidden, the layout drops
    // its share and the spacing, and the left picture can use the full 380 pixels.
    widget_24 = Widget(widget_13, "widget_24");
    widget_24->setFixedHeight(266);
    auto* pLastColumn = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_last", 4, {}, widget_24);
    QWidget* pRightTop = Widget(widget_24, "wgtRightTop");
    pRightTop->setFixedHeight(24);
    auto* pRightTopRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_rightTop", 4, {4, 0, 0, 0}, pRightTop);
    lbLastIcon = Icon(pRightTop, "lbLastIcon");
    lbLastText = Label(pRightTop, "lbLastText");
    Limit(lbLastText, 100, 120, 24);
    pRightTopRow->addWidget(lbLastIcon);
    pRightTopRow->addWidget(lbLastText);
    pRightTopRow->addItem(Stretch(82));
    pLastColumn->addWidget(pRightTop);
    QWidget* pLastPic = Widget(widget_24, "widget_25");
    pLastPic->setFixedHeight(238);
    auto* pLastGrid = WYGUI::NewLayout<QGridLayout>("gridLayout_last", 0, {}, pLastPic);
    lbExitRight = Label(pLastPic, "lbExitRight");
    // The floor of 180 is the width of half the area; the cap of 225 keeps the picture from
    // growing much beyond it.
    Limit(lbExitRight, 180, 225, 238);
    pLastGrid->addWidget(lbExitRight, 0, 1);
    pLastColumn->addWidget(pLastPic);
    pPictures->addWidget(widget_24);
    // Equal factors split the area evenly: 380 less the spacing of 20 leaves 360, so 180 for each
    // side, which matches the minimum width of both picture labels.
    pPictures->setStretch(0, 1);
    pPictures->setStretch(1, 1);
    pExit->addWidget(widget_13);

    QWidget* pExitBody = Widget(pageRecordExit, "widget_14");
    auto* pExitBodyRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_exitBody", 0, {}, pExitBody);
    QWidget* pExitColumnWidget = Widget(pExitBody, "widget_15");
    auto* pExitColumn = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_exitColumn", 20, {}, pExitColumnWidget);
    pExitBodyRow->addWidget(pExitColumnWidget);
    pExit->addWidget(pExitBody);

    QWidget* pExitPlace = Widget(pExitColumnWidget, "widget_17");
    auto* pExitPlaceColumn = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_exitPlace", 10, {}, pExitPlace);
    // Two groups side by side: the site and time of the exit at the left, those of the last entry
    // at the right.
    auto* pPlaces = Nest<QHBoxLayout>(pExitPlaceColumn, 20);
    auto* pExitPlaces = Nest<QVBoxLayout>(pPlaces, 8);
    auto* pExitSiteRow = Nest<QHBoxLayout>(pExitPlaces, 4);
    lbSiteIconExit = Icon(pExitPlace, "lbSiteIconExit");
    lbSiteTextExit = ElidedLabel(pExitPlace, "lbSiteTextExit");
    pExitSiteRow->addWidget(lbSiteIconExit);
    pExitSiteRow->addWidget(lbSiteTextExit);
    auto* pExitTimeRow = Nest<QHBoxLayout>(pExitPlaces, 4);
    lbTimeIconExit = Icon(pExitPlace, "lbTimeIconExit");
    lbTimeTextExit = Label(pExitPlace, "lbTimeTextExit");
    pExitTimeRow->addWidget(lbTimeIconExit);
    pExitTimeRow->addWidget(lbTimeTextExit);
    // A widget and not a bare nested layout like the group to its left, so the right group can be
    // hidden as a whole.
    wgtRightDown = Widget(pExitPlace, "wgtRightDown");
    auto* pLastPlaces = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_lastPlaces", 8, {}, wgtRightDown);
    auto* pLastSiteRow = Nest<QHBoxLayout>(pLastPlaces, 4);
    IconSite = Icon(wgtRightDown, "IconSite");
    lbSiteTextLast = ElidedLabel(wgtRightDown, "lbSiteTextLast");
    pLastSiteRow->addWidget(IconSite);
    pLastSiteRow->addWidget(lbSiteTextLast);
    auto* pLastTimeRow = Nest<QHBoxLayout>(pLastPlaces, 4);
    IconTime = Icon(wgtRightDown, "IconTime");
    lbTimeLast = Label(wgtRightDown, "lbTimeLast");
    pLastTimeRow->addWidget(IconTime);
    pLastTimeRow->addWidget(lbTimeLast);
    pPlaces->addWidget(wgtRightDown);
    QWidget* pAuthorityExit = Widget(pExitPlace, "widget_21");
    Limit(pAuthorityExit, 108, 120, 24);
    auto* pAuthorityExitRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_authorityExit", 0, {}, pAuthorityExit);
    lbAuthorityExit = Label(pAuthorityExit, "lbAuthorityExit");
    lbAuthorityExit->setAlignment(Qt::AlignCenter);
    pAuthorityExitRow->addWidget(lbAuthorityExit);
    // Runs after Limit, as on the entry page, because it has to undo the cap of 120 on the plate.
    FitStatus(pAuthorityExit, lbAuthorityExit);
    pExitPlaceColumn->addWidget(pAuthorityExit);
    pExitColumn->addWidget(pExitPlace);

    // The names are given in the field order of PlateNames_t. The result is only a carrier; the
    // fields below keep the pointers.
    const PlateBlock_t exitPlate = MakePlateBlock(pExitColumnWidget,
                                                  {"widget_18", "verticalLayout_exitPlate", "lbCarExit", "btnEditExit",
                                                   "lineEditCarExit", "btnOKExit", "btnCancelExit"},
                                                  8, {Default, Default, 0, Default});
    lbCarExit = exitPlate.pCar;
    btnEditExit = exitPlate.pEdit;
    lineEditCarExit = exitPlate.pLineEdit;
    btnOKExit = exitPlate.pOK;
    btnCancelExit = exitPlate.pCancel;
    pExitColumn->addWidget(exitPlate.pBlock);

    auto* pExitFacts = Nest<QHBoxLayout>(pExitColumn, 20);
    auto* pExitGroups = Nest<QVBoxLayout>(pExitFacts, 6, {Default, 0, Default, 0});
    lbVehicleExitGroup = Label(pExitColumnWidget, "lbVehicleExitGroup");
    lbVehicleExitGroup->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbVehicleExitGroupText = ElidedLabel(pExitColumnWidget, "lbVehicleExitGroupText");
    // A floor of 180 for the first column here and in the next row, so the columns of both rows
    // line up for ordinary text: 180 + 20 + 180 fills the 380 pixels.
    lbVehicleExitGroupText->setMinimumWidth(180);
    pExitGroups->addWidget(lbVehicleExitGroup);
    pExitGroups->addWidget(lbVehicleExitGroupText);
    auto* pExitFuzzy = Nest<QVBoxLayout>(pExitFacts, 6, {Default, 0, Default, 0});
    lbFuzzyExitMatch = Label(pExitColumnWidget, "lbFuzzyExitMatch");
    lbFuzzyExitMatchText = Label(pExitColumnWidget, "lbFuzzyExitMatchText");
    pExitFuzzy->addWidget(lbFuzzyExitMatch);
    pExitFuzzy->addWidget(lbFuzzyExitMatchText);

    auto* pOwnerAndDuration = Nest<QHBoxLayout>(pExitColumn, 20);
    QWidget* pExitOwner = Widget(pExitColumnWidget, "widget_19");
    auto* pExitOwnerColumn = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_exitOwner", 8, {}, pExitOwner);
    lbOwnerTitleExit = Label(pExitOwner, "lbOwnerTitleExit");
    lbOwnerExit = ElidedLabel(pExitOwner, "lbOwnerExit");
    lbOwnerExit->setMinimumWidth(180);
    pExitOwnerColumn->addWidget(lbOwnerTitleExit);
    pExitOwnerColumn->addWidget(lbOwnerExit);
    pOwnerAndDuration->addWidget(pExitOwner);
    // Title and duration in one widget, so they can be hidden together and leave the row to the
    // owner.
    widget_20 = Widget(pExitColumnWidget, "widget_20");
    auto* pDurationColumn = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_duration", 8, {}, widget_20);
    lbDurationTitle = Label(widget_20, "lbDurationTitle");
    lbDuration = Label(widget_20, "lbDuration");
    lbDuration->setMinimumWidth(180);
    pDurationColumn->addWidget(lbDurationTitle);
    pDurationColumn->addWidget(lbDuration);
    pOwnerAndDuration->addWidget(widget_20);

    QWidget* pExitButtons = Widget(pExitColumnWidget, "widget_22");
    auto* pExitButtonRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_exitButtons", 12, {}, pExitButtons);
    btnOpenGateExit = MakeButton<WYGUI::WySubPushButton>(pExitButtons, "btnOpenGateExit");
    btnIgnoreExit = MakeButton<WYGUI::WySubPushButton>(pExitButtons, "btnIgnoreExit");
    pExitButtonRow->addWidget(btnOpenGateExit);
    pExitButtonRow->addWidget(btnIgnoreExit);
    pExitButtonRow->addItem(Stretch(25));
    pExitColumn->addWidget(pExitButtons);
    stackedWidgetEntrance->addWidget(pageRecordExit);

    // Runs last, because it uses the labels of all three entrance pages.
    retranslateUi();
    // The designer's start pages; the dialog chooses its own at once.
    stackedWidgetVideo->setCurrentIndex(1);
    // Index 0 is pageInvite.
    stackedWidgetPortraBottom->setCurrentIndex(0);
    // Index 2 is pageRecordExit. The indexes can only be set once the pages are in the stacks,
    // since QStackedWidget ignores an index that has no page.
    stackedWidgetEntrance->setCurrentIndex(2);
}

// Writes the fixed headings and the two radio captions. It only replaces texts, so it can be
// called again after a change of language, but not before setupUi. Buttons, the title and the
// record values get no text here and stay empty until the form's user fills them.
void Ui_VTCallByParkinglotDlg::retranslateUi()
{
    // The form's texts belong to the dialog's designer context, which the markers name for the translators' tools.
    const auto text = [](const char* pText) { return QCoreApplication::translate("CVTCallByParkinglotDlg", pText); };
    // QT_TRANSLATE_NOOP only marks the literal for the extraction tools and yields it unchanged;
    // the lookup happens in the lambda, with its own context string. The two contexts must be
    // equal, or the translation is not found and the English source text is shown. Repeated texts
    // such as "Owner Name" share one translation.
    lbModeSelect->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Mode")));
    radioDirect->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Open without Recording Plate Info")));
    radioCapture->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Open and Record Plate Info")));
    lbSpace->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Count Parking Spaces")));
    label->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Plate No.")));
    lbEnterText->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Entrance Info")));
    lbVehicleGroup->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Vehicle Attribute")));
    lbFuzzyMatch->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Fuzzy Match")));
    lbOwnerTitleEntry->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Owner Name")));
    lbExitText->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Exit Info")));
    lbLastText->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Entrance Info")));
    lbVehicleExitGroup->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Vehicle Attribute")));
    lbFuzzyExitMatch->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Fuzzy Match")));
    lbOwnerTitleExit->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Owner Name")));
    lbDurationTitle->setText(text(QT_TRANSLATE_NOOP("CVTCallByParkinglotDlg", "Parking Duration")));
}

} // namespace WebBusinessModule
