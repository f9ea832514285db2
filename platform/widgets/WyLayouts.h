#pragma once

#include <QLayout>
#include <QMargins>

class QWidget;

namespace WYGUI {

/// A layout as a form names and spaces it, set on pOwner when one is given.
template <class Layout>
Layout* NewLayout(const char* pszName, int iSpacing = 0, const QMargins& margins = {}, QWidget* pOwner = nullptr)
{
    auto* pLayout = new Layout(pOwner);
    pLayout->setObjectName(pszName);
    pLayout->setSpacing(iSpacing);
    pLayout->setContentsMargins(margins);
    return pLayout;
}

} // namespace WYGUI
