#pragma once

#include <QLabel>

#include <string>

/// The text of the visible label of that name; "hidden" when there is none.
inline std::string ShownText(const QWidget& root, const QString& strName)
{
    for (const QLabel* pLabel : root.findChildren<QLabel*>(strName)) {
        if (pLabel->isVisibleTo(&root))
            return pLabel->text().toStdString();
    }
    return "hidden";
}
