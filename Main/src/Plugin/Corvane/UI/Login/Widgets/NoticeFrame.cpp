#include "Corvane/Login/Widgets/NoticeFrame.h"

#include <QStyle>

namespace Corvane {

NoticeFrame::NoticeFrame(QWidget* parent) : QFrame(parent)
{
    setFixedSize(20, 20);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NoticeFrame::SetNotice(bool notice)
{
    m_bNotice = notice;
    style()->polish(this);
    update();
}

void NoticeFrame::SetLight(bool light)
{
    m_bLight = light;
    style()->polish(this);
    update();
}

} // namespace Corvane
