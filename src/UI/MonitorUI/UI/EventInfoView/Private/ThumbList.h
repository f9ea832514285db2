#pragma once

#include <QItemDelegate>
#include <QListWidget>
#include <QPixmap>

namespace MonitorUI {

/// One picture of an alarm, with and without its rules.
class CThumbItem : public QListWidgetItem
{
public:
    static constexpr int ItemType = UserType + 1;
    /// A bool: whether the delegate draws a check mark on the thumbnail.
    static constexpr int CheckMarkRole = 857;

    enum PicMode_e { RulesFirst = 0, PlainFirst = 1 };

    explicit CThumbItem(QListWidget* pList = nullptr) : QListWidgetItem(pList, ItemType) {}
    ~CThumbItem() override = default;

    QString GetPicPath() const { return m_iPicMode == PlainFirst ? m_strPlainPath : m_strPicPath; }
    QPixmap GetPicPixmap() const;
    void SetPicMode(int iMode) { m_iPicMode = iMode; }
    int GetPicMode() const { return m_iPicMode; }

    /// The file that the picture job reads, and into which it may draw the rules.
    QString m_strPicPath;
    /// The first picture of the job: scaled, with the rules drawn in when the file carries any.
    QPixmap m_pixRule;
    /// The copy of the file taken before any rules were drawn.
    QString m_strPlainPath;
    /// The second picture of the job, without rules; null for a picture file without a rule block.
    QPixmap m_pixPlain;
    /// The address or name by which the alarm lists the picture.
    QString m_strSource;

private:
    int m_iPicMode = RulesFirst;
};

/// One row of thumbnails, which frames the one that its owner shows and the one under the mouse.
class CThumbList : public QListWidget
{
    Q_OBJECT

public:
    explicit CThumbList(QWidget* parent = nullptr);
    ~CThumbList() override;

    /// Null for a row that does not exist or an item of another kind.
    CThumbItem* ThumbAt(int iRow) const;
    CThumbItem* CurrentThumb() const { return ThumbAt(currentRow()); }
    void SetDelegateAspectMode(int iMode);

    /// The item whose picture the owner shows; the owner sets it.
    QListWidgetItem* m_pShowItem = nullptr;
    /// The item under the mouse.
    QListWidgetItem* m_pHoverItem = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

/// Draws a thumbnail in its frame, and the check mark that an item asks for.
class ThumbDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit ThumbDelegate(QObject* parent = nullptr);
    ~ThumbDelegate() override;

    /// A Qt::AspectRatioMode.
    void SetAspectMode(int iMode) { m_iAspectMode = iMode; }
    int GetAspectMode() const { return m_iAspectMode; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap m_pixEmpty;
    int m_iAspectMode = Qt::KeepAspectRatio;
};

} // namespace MonitorUI
