#pragma once

#include <QListWidget>

namespace MonitorUI {

/// Between two thumbnails. An item's size hint includes it.
inline constexpr int ThumbGap = 12;

/// One picture of an alarm, with and without its rules.
class CThumbItem : public QListWidgetItem
{
public:
    static constexpr int ItemType = UserType + 1;
    /// A bool: whether the thumbnail has a check mark.
    static constexpr int CheckMarkRole = 857;

    struct Version_t
    {
        QString strPath;
        QPixmap thumbnail; ///< null until its job has finished
    };

    CThumbItem() : QListWidgetItem(nullptr, ItemType) {}

    void SetPicMode(bool bPlain) { m_bPlain = bPlain; }
    QString GetPicPath() const { return m_bPlain && !plain.strPath.isEmpty() ? plain.strPath : withRules.strPath; }
    QPixmap GetPicPixmap() const
    {
        return m_bPlain && !plain.thumbnail.isNull() ? plain.thumbnail : withRules.thumbnail;
    }

    Version_t withRules;
    Version_t plain;
    QString strSource; ///< the address or name by which the alarm lists the picture

private:
    bool m_bPlain = false;
};

/// One row of thumbnails, which frames the current one and the one under the mouse.
class CThumbList : public QListWidget
{
    Q_OBJECT

public:
    explicit CThumbList(QWidget* parent = nullptr);

    /// Null for a row that does not exist.
    CThumbItem* ThumbAt(int iRow) const { return static_cast<CThumbItem*>(item(iRow)); }
    CThumbItem* CurrentThumb() const { return ThumbAt(currentRow()); }
};

} // namespace MonitorUI
