#pragma once

#include "MonitorUI/UI/FyndraSearch/FyndraSearch.h"

namespace MonitorUI {

/// The overlay for a host that draws the frame inside a rectangle of its own: targets stay in picture pixels and
/// are mapped at every use.
class CFyndraSearchEx : public CFyndraSearch
{
    Q_OBJECT

public:
    using CFyndraSearch::CFyndraSearch;

    void SetPictureRect(const QRect& rect) override;
    QRect GetPictureRect() const { return m_pictureRect; }
    void Reset() override;
    QRect MapRectToWidget(const QRect& rect) const;
    QPoint MapPointToWidget(const QPoint& point) const;

    /// The rectangle is in picture pixels already.
    QString SaveMattingPicture(const QRect& rect) override;
    void ShowTargetButton(const FyndraTarget_t& target) override;

protected slots:
    void OnSearchBtnClick() override;

protected:
    QRect DisplayRectOf(const FyndraTarget_t& target) const override { return MapRectToWidget(target.rcPicture); }
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QRect m_pictureRect;
};

} // namespace MonitorUI
