#include "Corvane/MainWindow/TitleBar/NavButton.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace Corvane {
namespace {

constexpr int IconLeft = 16;
constexpr int IconSide = 24;
constexpr int TextLeft = 48;
constexpr int RightMargin = 8;
constexpr int EditorHeight = 32;
constexpr int MaxNameLength = 255;

} // namespace

CNavButton::CNavButton(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
}

void CNavButton::SetIconPath(const QString& strPath)
{
    m_strIconPath = strPath;
    update();
}

void CNavButton::SetTabText(const QString& strText)
{
    m_strText = strText;
    ensurePolished();
    const int iRoom = width() - TextLeft - IconSide - RightMargin;
    setText(fontMetrics().elidedText(strText, Qt::ElideRight, iRoom).replace('&', "&&"));
    setToolTip(WYGUI::PlainToolTip(strText));
}

void CNavButton::SetClosable()
{
    auto* pClose = new WYGUI::WyGhostButton(this);
    pClose->setObjectName("m_btnNavClose");
    pClose->setFixedSize(IconSide, IconSide);
    pClose->setFocusPolicy(Qt::NoFocus);
    pClose->SetSubStyle();
    pClose->SetBackgroundImage(RMX::IconPath("16_input_cross.svg"));
    pClose->hide();
    connect(pClose, &QPushButton::clicked, this, &CNavButton::sgnCloseClicked);
    m_pClose = pClose;
}

void CNavButton::SetSeparatorVisible(bool bVisible)
{
    m_bShowSeparator = bVisible;
    update();
}

void CNavButton::StartRename()
{
    if (!m_pEditor) {
        m_pEditor = new WYGUI::WyLineEdit(this);
        m_pEditor->setWindowFlags(m_pEditor->windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_pEditor->setStyleSheet("background-color: rgba(62, 70, 86, 255);");
        m_pEditor->setObjectName("leRename");
        m_pEditor->setMaxLength(MaxNameLength);
        m_pEditor->installEventFilter(this);
    }
    m_bEditing = true;
    m_pEditor->setGeometry(TextLeft, (height() - EditorHeight) / 2, width() - TextLeft - RightMargin, EditorHeight);
    m_pEditor->setText(m_strText);
    m_pEditor->selectAll();
    m_pEditor->show();
    m_pEditor->raise();
    m_pEditor->setFocus();
}

void CNavButton::HideEditor()
{
    if (m_bEditing && !m_pEditor->underMouse())
        FinishRename();
}

void CNavButton::FinishRename()
{
    if (!std::exchange(m_bEditing, false))
        return;
    SetTabText(m_pEditor->text());
    m_pEditor->clear();
    m_pEditor->hide();
    emit sgnRenameCenter(m_strText);
}

bool CNavButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        FinishRename();
    if (event->type() == QEvent::KeyPress) {
        const int iKey = static_cast<QKeyEvent*>(event)->key();
        if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter) {
            FinishRename();
            return true;
        }
    }
    return QPushButton::eventFilter(watched, event);
}

void CNavButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    if (m_pClose) {
        m_pClose->move(width() - IconSide - RightMargin, (height() - IconSide) / 2);
        m_pClose->show();
    }
    emit sgnEnter();
}

void CNavButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    if (m_pClose)
        m_pClose->hide();
    emit sgnLeave();
}

void CNavButton::mousePressEvent(QMouseEvent* event)
{
    raise();
    if (event->button() == Qt::RightButton) {
        emit sgnRightClicked(event);
    } else if (event->button() == Qt::LeftButton) {
        emit sgnLeftClicked(event);
        QPushButton::mousePressEvent(event);
    }
}

void CNavButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    QPushButton::mouseMoveEvent(event);
    // Left unaccepted, the move would reach the title bar.
    event->accept();
    emit sgnMove(event);
}

void CNavButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    event->accept();
    emit sgnReleased();
}

void CNavButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sgnDbClicked();
}

void CNavButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    const int iTop = (height() - IconSide) / 2;
    const QColor tint = isChecked() ? WYGUI::SkinColor("brand-fg-normal") : QColor();
    painter.drawPixmap(IconLeft, iTop, WYGUI::SkinPixmap(m_strIconPath, {IconSide, IconSide}, tint));
    if (m_bShowSeparator)
        painter.fillRect(width() - 1, iTop, 1, IconSide, m_separatorColour);
}

} // namespace Corvane
