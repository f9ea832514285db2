/*
 * Declares the clickable preset row, which keeps its selection flag and colour set together so
 * that painting and the child canvas take their colours from the same two helpers.
 */
#pragma once

#include "WindowModule/Split/SplitColors.h"

#include <QWidget>

class QLabel;

namespace WindowModule {

class QEditSplitControl;
struct WndSplitLayout_t;

/// A row of the custom split dialog's preset list: a thumbnail and its window count.
class QThumbSplitButton : public QWidget
{
    Q_OBJECT

public:
    explicit QThumbSplitButton(QWidget* pParent = nullptr);

    void SetColors(const SplitDlgColors& colors);
    void SetSelected(bool bSelected);
    void SetNumber(int iNumber);
    void SetSplitLayout(const WndSplitLayout_t* pLayout);

signals:
    void sgnClicked();

protected:
    // The empty override leaves the press accepted, whereas QWidget's own handler would ignore it
    // and pass it to the parent. Accepting it makes this widget receive the matching release, on
    // which the click is reported.
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override { emit sgnClicked(); }
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QColor Ground() const { return m_bSelected ? m_colors.thumbBgSelect : m_colors.thumbBg; }
    QColor Ink() const { return m_bSelected ? m_colors.thumbBtnSelect : m_colors.thumbBtn; }

    QEditSplitControl* const m_pCanvas;
    QLabel* const m_pLabel;
    SplitDlgColors m_colors;
    bool m_bSelected = false;
};

} // namespace WindowModule
