/*
 * Builds the receipt style dialog: lists and a slider beside a display area in which the user
 * drags a box. The setters load fields and controls; a control that changes calls its slot, which
 * updates the field, emits the signal of that one setting and then the whole style through
 * EmitStyle. The position is kept in percent and turned into pixels only to place the box. OK,
 * Cancel and the close button end with sgnSave, after which the owner can read the final values
 * through the getters.
 */
#include "WindowModule/POS/POSVideoOverlapConfigCtrl.h"

#include "WindowModule/POS/PosStyle.h"
#include "widgets/Skin.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QSlider>
#include <QVBoxLayout>

namespace WindowModule {

namespace {

// With the margins and spacing set in BuildForm, the display area gets 852 - 3 * 24 - 300 = 480
// pixels of this width.
constexpr int FormWidth = 852;
constexpr int FormHeight = 380;
constexpr int TopMaxHeight = 340;
constexpr int ConfigWidth = 300;
constexpr int ControlHeight = 32;
constexpr int LabelHeight = 20;
constexpr int MaxTransparency = 9;

// The name stays untranslated here, because the tables are compile-time constants; Fill translates
// it when the list is built.
struct NamedValue_t
{
    const char* szName;
    int iValue;
};

// The value travels as item data and is looked up with findData, so the order here decides only
// the order shown.
constexpr NamedValue_t Patterns[] = {
    {QT_TRANSLATE_NOOP("WindowModule::CPOSVideoOverlapConfigCtrl", "Page Turning"), PosPattern_PageTurning},
    {QT_TRANSLATE_NOOP("WindowModule::CPOSVideoOverlapConfigCtrl", "Rolling"), PosPattern_Rolling},
};

// Small must stay in the table, since SetFontSize falls back to it.
constexpr NamedValue_t FontSizes[] = {
    {QT_TRANSLATE_NOOP("WindowModule::CPOSVideoOverlapConfigCtrl", "Small"), PosFont_Small},
    {QT_TRANSLATE_NOOP("WindowModule::CPOSVideoOverlapConfigCtrl", "Medium"), PosFont_Medium},
    {QT_TRANSLATE_NOOP("WindowModule::CPOSVideoOverlapConfigCtrl", "Large"), PosFont_Large},
};

struct NamedColor_t
{
    const char* szName;
    int iRed;
    int iGreen;
    int iBlue;
};

// FindColor needs an exact match, so changing a number here stops stored colours from finding
// their entry: 255, 130, 0 selects Orange, while 255, 131, 0 selects nothing. The first entry is
// the one shown before a style is loaded.
constexpr NamedColor_t Colors[] = {
    {QT_TRANSLATE_NOOP("WindowModule::CPOSVideoOverlapConfigCtrl", "White"), 255, 255, 255},
    {QT_TRANSLATE_NOOP("WindowModule::CPOSVideoOverlapConfigCtrl", "Black"), 0, 0, 0},
    {QT_TRANSLATE_NOOP("WindowModule::CPOSVideoOverlapConfigCtrl", "Red"), 255, 0, 0},
    {QT_TRANSLATE_NOOP("WindowModule::CPOSVideoOverlapConfigCtrl", "Orange"), 255, 130, 0},
    {QT_TRANSLATE_NOOP("WindowModule::CPOSVideoOverlapConfigCtrl", "Yellow"), 255, 197, 53},
    {QT_TRANSLATE_NOOP("WindowModule::CPOSVideoOverlapConfigCtrl", "Green"), 87, 172, 91},
    {QT_TRANSLATE_NOOP("WindowModule::CPOSVideoOverlapConfigCtrl", "Deep Sky Blue"), 53, 176, 242},
    {QT_TRANSLATE_NOOP("WindowModule::CPOSVideoOverlapConfigCtrl", "Blue"), 24, 115, 207},
    {QT_TRANSLATE_NOOP("WindowModule::CPOSVideoOverlapConfigCtrl", "Purple"), 96, 59, 144},
};

// The array reference lets the compiler deduce Count. The class whose tr() is used must match the
// context named in the tables, or the names stay untranslated.
template <size_t Count>
void Fill(QComboBox* pBox, const NamedValue_t (&entries)[Count])
{
    for (const NamedValue_t& entry : entries)
        pBox->addItem(CPOSVideoOverlapConfigCtrl::tr(entry.szName), entry.iValue);
}

/// The swatch: the picture's shape in the colour, keeping each pixel's alpha.
QIcon Swatch(const QColor& color)
{
    // If the picture can't be loaded, the image is null with height 0, the loops don't run and the
    // entry gets an empty icon.
    QImage image = QImage(RMX::GetSkinPath("public", "color.svg")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Fully transparent pixels are left alone, and an edge pixel of alpha 128 takes the
            // new colour at alpha 128, which keeps the outline smooth.
            if (const int iAlpha = qAlpha(image.pixel(x, y)); iAlpha != 0) {
                QColor pixel = color;
                pixel.setAlpha(iAlpha);
                image.setPixelColor(x, y, pixel);
            }
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

QLabel* RowLabel(const QString& strText)
{
    // Has no parent yet; the layout that it is added to gives it one, and with it an owner.
    auto* pLabel = new QLabel(strText);
    pLabel->setFixedHeight(LabelHeight);
    return pLabel;
}

} // namespace

// The colour list

CPosColorComboBox::CPosColorComboBox(QWidget* pParent) : WyComboBox(pParent) {}

void CPosColorComboBox::AddColor(const QString& strName, const QColor& color)
{
    addItem(Swatch(color), strName, color);
}

QColor CPosColorComboBox::ColorAt(int iIndex) const
{
    // An index out of range, such as -1 for no selection, gives an invalid QVariant and so an
    // invalid colour.
    const QVariant value = itemData(iIndex);
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
}

int CPosColorComboBox::FindColor(const QColor& color) const
{
    for (int i = 0; i < count(); ++i) {
        // rgb() leaves the alpha out, so a half-transparent 255, 0, 0 still finds Red. The first
        // match wins.
        if (ColorAt(i).rgb() == color.rgb())
            return i;
    }
    return -1;
}

// The preview box

CPOSDetailScene::CPOSDetailScene(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QPOSDetailScene");
    // The size never follows the stored rectangle, which is why PlaceScene uses only its top left
    // corner.
    setFixedSize(BoxSize);
    // Without this attribute a QWidget subclass that has no paintEvent doesn't draw its style
    // sheet background.
    setAttribute(Qt::WA_StyledBackground);
    auto* pTop = new QWidget(this);
    pTop->setObjectName("wgtDetailSceneTop");
    auto* pText = new QLabel(tr("The position of POS receipt can be moved by dragging the mouse."), pTop);
    pText->setAlignment(Qt::AlignCenter);
    pText->setWordWrap(true);
    auto* pTopLayout = new QVBoxLayout(pTop);
    pTopLayout->addWidget(pText);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins({});
    pLayout->addWidget(pTop);
    setCursor(Qt::OpenHandCursor);
    RMX::ApplyStyleSheet(this, "WindowModule/Pos");
}

void CPOSDetailScene::mousePressEvent(QMouseEvent* pEvent)
{
    // Remembers where inside the box it was grabbed: with the box at 500, 300 on the screen and a
    // press at 520, 310, the offset is 20, 10. Without it the box would jump its corner to the
    // pointer.
    if (pEvent->button() == Qt::LeftButton)
        m_offset = pEvent->globalPos() - mapToGlobal(QPoint());
    pEvent->accept();
}

void CPOSDetailScene::mouseMoveEvent(QMouseEvent* pEvent)
{
    // A move event reports no button of its own, so the held buttons are tested.
    if ((pEvent->buttons() & Qt::LeftButton) && parentWidget()) {
        // move() takes the parent's coordinates. With that offset, a pointer at 620, 340 wants the
        // corner at 600, 330 on the screen, which is 150, 80 in a parent whose corner is at 450,
        // 250.
        const QPoint wanted = parentWidget()->mapFromGlobal(pEvent->globalPos() - m_offset);
        move(ClampBoxPosition(wanted, size(), parentWidget()->size()));
        // Sent after the move, so listeners get the clamped place and not the wanted one.
        emit sgnPOSPostion(geometry());
    }
    pEvent->accept();
}

// The dialog

CPOSVideoOverlapConfigCtrl::CPOSVideoOverlapConfigCtrl(QWidget* pParent)
    : WyCustomDialog(OkCancel, pParent),
      m_pPattern(new WYGUI::WyComboBox),
      m_pFontSize(new WYGUI::WyComboBox),
      m_pTransparency(new QSlider(Qt::Horizontal)),
      m_pColor(new CPosColorComboBox),
      m_pDisplay(new QWidget),
      m_pScene(new CPOSDetailScene(m_pDisplay))
{
    setObjectName("QPOSVideoOverlapConfigCtrl");
    SetTitle(tr("POS Style Settings"));
    SetButtonText(Ok, tr("OK"));
    setWindowModality(Qt::ApplicationModal);
    setFixedWidth(FormWidth);
    // Must run before the connections below. Filling a list selects its first entry, and a
    // connected slot would then overwrite the field defaults, for instance the black text colour
    // with White.
    BuildForm();
    RMX::ApplyStyleSheet(this, "WindowModule");

    connect(m_pPattern, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPOSVideoOverlapConfigCtrl::OnOverlapPatternChanged);
    connect(m_pFontSize, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPOSVideoOverlapConfigCtrl::OnFontSizeChanged);
    connect(m_pTransparency, &QSlider::valueChanged, this, &CPOSVideoOverlapConfigCtrl::OnBGTransparencyChanged);
    connect(m_pColor, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPOSVideoOverlapConfigCtrl::OnFontColorChanged);
    connect(m_pScene, &CPOSDetailScene::sgnPOSPostion, this, &CPOSVideoOverlapConfigCtrl::OnPOSPosition);
    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &CPOSVideoOverlapConfigCtrl::OnBtnDefaultClicked);
    connect(this, &WyCustomDialog::SignalCancelButtonClicked, this, &CPOSVideoOverlapConfigCtrl::OnBtnCancelClicked);
}

// The controls made in the initializer list have no parent at first; adding them to the layouts
// here gives them one. A control left out of the layouts would have no owner.
void CPOSVideoOverlapConfigCtrl::BuildForm()
{
    auto* pForm = new QWidget;
    pForm->setObjectName("CPOSVideoOverlapConfigCtrl");
    pForm->setFixedSize(FormWidth, FormHeight);
    auto* pTop = new QWidget(pForm);
    pTop->setObjectName("wgtTop");
    pTop->setMaximumHeight(TopMaxHeight);

    m_pDisplay->setObjectName("wgtDisplay");
    m_pDisplay->setAttribute(Qt::WA_StyledBackground);

    auto* pConfig = new QWidget;
    pConfig->setObjectName("wgtPOSConfig");
    pConfig->setFixedWidth(ConfigWidth);
    m_pPattern->setObjectName("OverlapPattern");
    Fill(m_pPattern, Patterns);
    m_pFontSize->setObjectName("FontSize");
    Fill(m_pFontSize, FontSizes);
    m_pTransparency->setObjectName("BackgroundTransparency");
    // The range goes first, because a slider clamps its value to the range in force.
    m_pTransparency->setRange(0, MaxTransparency);
    m_pTransparency->setValue(m_iTransparency);
    m_pColor->setObjectName("cbFontColor");
    for (const NamedColor_t& color : Colors)
        m_pColor->AddColor(tr(color.szName), QColor(color.iRed, color.iGreen, color.iBlue));
    m_pColor->setCurrentIndex(0);

    auto* pRows = new QVBoxLayout(pConfig);
    pRows->setContentsMargins({});
    pRows->setSpacing(4);
    // The rows appear from top to bottom in this order, each a label above its control.
    const std::pair<QString, QWidget*> rows[] = {{tr("Overlap Mode"), m_pPattern},
                                                 {tr("Font Size"), m_pFontSize},
                                                 {tr("Background Transparency"), m_pTransparency},
                                                 {tr("Font Color"), m_pColor}};
    for (const auto& [strLabel, pControl] : rows) {
        pControl->setFixedHeight(ControlHeight);
        pRows->addWidget(RowLabel(strLabel));
        pRows->addWidget(pControl);
        pRows->addSpacing(8);
    }
    // Takes up the height left over, so the rows stay together at the top.
    pRows->addStretch();

    auto* pTopLayout = new QHBoxLayout(pTop);
    pTopLayout->setContentsMargins(24, 24, 24, 0);
    pTopLayout->setSpacing(24);
    // Only the display area stretches; the settings column keeps its fixed width.
    pTopLayout->addWidget(m_pDisplay, 1);
    pTopLayout->addWidget(pConfig);
    auto* pFormLayout = new QVBoxLayout(pForm);
    pFormLayout->setContentsMargins({});
    pFormLayout->addWidget(pTop);

    auto* pCentral = new QVBoxLayout(GetCentralWidget());
    pCentral->setContentsMargins({});
    pCentral->addWidget(pForm);
}

// Loading

void CPOSVideoOverlapConfigCtrl::SetOverlapPattern(int iPattern)
{
    // Set directly as well, because setCurrentIndex signals only when the index changes and the
    // list may already show this pattern.
    m_iOverlapPattern = iPattern;
    m_pPattern->setCurrentIndex(
        m_pPattern->findData(iPattern == PosPattern_Rolling ? PosPattern_Rolling : PosPattern_PageTurning));
}

// The times have no control here and are not part of SignalPosStyleChanged, so nothing is
// announced; they are held for the getters that are read on saving.
void CPOSVideoOverlapConfigCtrl::SetOverlapTime(int iDuration, int iDelay)
{
    m_iDuration = iDuration;
    m_iDelay = iDelay;
}

void CPOSVideoOverlapConfigCtrl::SetFontSize(int iSize)
{
    m_iFontSize = iSize;
    // A size that the list doesn't have is shown as Small, so findData always gets a value from
    // the table.
    const int iShown = iSize == PosFont_Medium || iSize == PosFont_Large ? iSize : PosFont_Small;
    m_pFontSize->setCurrentIndex(m_pFontSize->findData(iShown));
}

void CPOSVideoOverlapConfigCtrl::SetBackground(int iMargin, int iTransparency)
{
    // Both fields are set before the slider moves, since its signal runs EmitStyle at once. The
    // slider clamps: loading 12 while it stands at 5 moves it to 9, and the slot then puts 9 into
    // the field.
    m_iMargin = iMargin;
    m_iTransparency = iTransparency;
    m_pTransparency->setValue(iTransparency);
}

void CPOSVideoOverlapConfigCtrl::SetPosition(int iLeft, int iTop, int iRight, int iBottom)
{
    // Built from two corners because QRect counts the right and bottom edges as inside: 10 to 40
    // is 31 wide, and right() gives 40 back. Passing 40 - 10 as a width would return 39.
    m_position = QRect(QPoint(iLeft, iTop), QPoint(iRight, iBottom));
    PlaceScene();
}

void CPOSVideoOverlapConfigCtrl::SetTextColor(int iRed, int iGreen, int iBlue)
{
    // Must not rely on the list's signal: a stored White is already selected at first, so
    // selecting it again would signal nothing.
    m_textColor = QColor(iRed, iGreen, iBlue);
    // A colour of the list is shown chosen; any other leaves the list as it is, and OK saves what the list shows.
    if (const int iIndex = m_pColor->FindColor(m_textColor); iIndex >= 0)
        m_pColor->setCurrentIndex(iIndex);
}

void CPOSVideoOverlapConfigCtrl::PlaceScene()
{
    // Before the layout has given the area a size, percentages can't be turned into a place;
    // showEvent and resizeEvent try again. Moving the box here doesn't emit sgnPOSPostion, so the
    // loaded percentages aren't converted back and rounded.
    if (m_pDisplay->width() != 0 && m_pDisplay->height() != 0)
        m_pScene->move(PercentToPixels(m_position, m_pDisplay->size()).topLeft());
}

// The position is usually loaded before the dialog is shown, so the box is placed again here, from
// the kept percentages.
void CPOSVideoOverlapConfigCtrl::showEvent(QShowEvent* pEvent)
{
    WyCustomDialog::showEvent(pEvent);
    PlaceScene();
}

void CPOSVideoOverlapConfigCtrl::resizeEvent(QResizeEvent* pEvent)
{
    WyCustomDialog::resizeEvent(pEvent);
    PlaceScene();
}

// Changes

void CPOSVideoOverlapConfigCtrl::EmitStyle()
{
    // Duration and delay are not among the arguments; the owner gets them from the getters.
    emit SignalPosStyleChanged(m_iOverlapPattern, m_iFontSize, m_textColor, m_position, m_iMargin, m_iTransparency);
}

void CPOSVideoOverlapConfigCtrl::OnOverlapPatternChanged(int iIndex)
{
    bool bOk = false;
    const int iPattern = m_pPattern->itemData(iIndex).toInt(&bOk);
    // No selection, index -1, has no data to convert, so the field keeps its last value.
    if (!bOk)
        return;
    m_iOverlapPattern = iPattern;
    emit sgnOverlapPatternChange(iPattern);
    EmitStyle();
}

void CPOSVideoOverlapConfigCtrl::DurationTextChanged(const QString& strText)
{
    // Text that is no number counts as 0: "12" gives 12, while "abc" and an empty text give 0.
    m_iDuration = strText.toInt();
    emit sgnDurationTextChange(m_iDuration);
    EmitStyle();
}

void CPOSVideoOverlapConfigCtrl::DelayTextChanged(const QString& strText)
{
    m_iDelay = strText.toInt();
    emit sgnDelayTextChange(m_iDelay);
    EmitStyle();
}

void CPOSVideoOverlapConfigCtrl::OnFontSizeChanged(int iIndex)
{
    bool bOk = false;
    const int iSize = m_pFontSize->itemData(iIndex).toInt(&bOk);
    if (!bOk)
        return;
    m_iFontSize = iSize;
    emit sgnFontSizeChange(iSize);
    EmitStyle();
}

// Runs for the user's moves and also for those that SetBackground causes.
void CPOSVideoOverlapConfigCtrl::OnBGTransparencyChanged(int iTransparency)
{
    m_iTransparency = iTransparency;
    emit sgnBGTransparencyChange(iTransparency);
    EmitStyle();
}

void CPOSVideoOverlapConfigCtrl::OnFontColorChanged(int iIndex)
{
    // An invalid colour would otherwise replace the text colour when the list has no selection.
    if (iIndex < 0)
        return;
    m_textColor = m_pColor->ColorAt(iIndex);
    emit sgnTextClrChange(m_textColor.red(), m_textColor.green(), m_textColor.blue());
    EmitStyle();
}

void CPOSVideoOverlapConfigCtrl::OnPOSPosition(const QRect& rc)
{
    // Stored in percent, so the place holds for a picture of another size than this area.
    m_position = PixelsToPercent(rc, m_pDisplay->size());
    emit sgnPOSPositionChange(m_position.left(), m_position.top(), m_position.right(), m_position.bottom());
    EmitStyle();
}

// Connected to the OK button. The fields must be final before sgnSave(true), because the owner
// reads them through the getters in its slot.
void CPOSVideoOverlapConfigCtrl::OnBtnDefaultClicked()
{
    // A loaded colour that the list doesn't have is replaced here by the entry shown; if nothing
    // is selected, it stays.
    if (const QColor chosen = m_pColor->ColorAt(m_pColor->currentIndex()); chosen.isValid())
        m_textColor = chosen;
    emit sgnTextClrChange(m_textColor.red(), m_textColor.green(), m_textColor.blue());
    EmitStyle();
    close();
    emit sgnSave(true);
}

// The fields keep the discarded edits; it is up to the owner to restore the stored style and to
// load the dialog again before it is next shown.
void CPOSVideoOverlapConfigCtrl::OnBtnCancelClicked()
{
    close();
    emit sgnSave(false);
}

void CPOSVideoOverlapConfigCtrl::OnCloseBtmClicked()
{
    WyCustomDialog::OnCloseBtmClicked();
    // Closing by the title bar's button discards the edits just as Cancel does.
    emit sgnSave(false);
}

} // namespace WindowModule
