/*
 * Declares a pager with a step button on either side of a position text, which reports the page
 * together with the count through sgnPageChange.
 */
#pragma once

#include <QWidget>

class QLabel;

namespace WYGUI {

class WyGhostButton;

/// "Previous", "1 / 2", "Next". Pages count from 0.
class WyPageCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit WyPageCtrl(QWidget* parent = nullptr);

    void SetTotalPage(int count);
    void SetCurrentPage(int page);
    int GetCurrentPage() const { return m_iPage; }

signals:
    void sgnPageChange(int page, int count);

private:
    WyGhostButton* CreateStepButton(const QString& name, const QString& icon, const QString& tip, int step);

    WyGhostButton* m_pPrevious;
    QLabel* m_pPosition;
    WyGhostButton* m_pNext;
    int m_iPage = 0;
    // Starts at one, so that the initial page 0 is within the count.
    int m_iCount = 1;
};

} // namespace WYGUI
