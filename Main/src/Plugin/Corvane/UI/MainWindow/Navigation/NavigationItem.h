#pragma once

#include <QWidget>

namespace Corvane {

class CNavigationItemButton;

/// One entry of the side navigation: its button, and below it the area of its sub-entries.
class CNavigationItem : public QWidget
{
    Q_OBJECT

public:
    explicit CNavigationItem(QWidget* parent = nullptr);

    void SetItemInfo(int iIndex, int iLevel, const QStringList& listIcon, const QString& strName, bool bHasChild);
    /// Opens or closes the sub-entries.
    void SetExpand(bool bOpen);
    /// Whether the panel is expanded.
    void SetNavigationState(bool bExpanded);

    /// The button's "index" property.
    int GetIndex() const;
    CNavigationItemButton* GetButton() const { return m_pButton; }
    QWidget* GetChildArea() const { return m_pChildArea; }

signals:
    // Each comes after the mouse event that caused it.
    void sgnItemClicked(int index);
    void sgnItemEnter(int index);
    void sgnItemLeave(int index);

private:
    CNavigationItemButton* m_pButton;
    QWidget* m_pChildArea;
};

} // namespace Corvane
