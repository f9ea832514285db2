#include "WindowModule/Utils/DialogParts.h"

#include "widgets/WyLabels.h"

#include <QVBoxLayout>

namespace WindowModule {

QLayout* CaptionedField(const QString& strCaption, QWidget* pField, bool bRequired, const char* szCaptionName)
{
    constexpr int CaptionHeight = 20;
    constexpr int CaptionGap = 4;
    auto* pCaption = new WYGUI::WyTitleLabel(strCaption);
    pCaption->SetRequiredVisible(bRequired);
    pCaption->setFixedHeight(CaptionHeight);
    pCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (szCaptionName)
        pCaption->setObjectName(szCaptionName);
    pField->setAccessibleName(strCaption);

    auto* pLayout = new QVBoxLayout;
    pLayout->setSpacing(CaptionGap);
    pLayout->addWidget(pCaption);
    pLayout->addWidget(pField);
    return pLayout;
}

} // namespace WindowModule
