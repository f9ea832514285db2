#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QRect;

namespace WindowModule {

class CWndCover;

/// Keeps the covers of one cell above its picture, whether the video surface is shown or not.
class CWndCoverControl : public QObject
{
    Q_OBJECT

public:
    CWndCoverControl(QWidget* pSurface, QWidget* pCell);

    /// False on screens of different pixel ratios, where covers float as tool windows. Windows need not ask:
    /// AddCover and SetCoverRect serve both cases.
    static bool CanEmbedCovers();

    /// Takes a cover without a parent, and shows it unless it was hidden. Leaves one that has a parent alone.
    void AddCover(const QRect& rect, CWndCover* pCover);
    /// Leaves the cover without a parent, for the caller to delete.
    void RemoveCover(CWndCover* pCover);
    void SetCoverRect(CWndCover* pCover, const QRect& rect);

    /// Moves the re-creatable covers onto the surface or onto the cell, and tells them so.
    void SetCoversAttached(bool bAttached);

private:
    bool IsListed(const CWndCover* pCover) const;

    QWidget* const m_pSurface;
    QWidget* const m_pCell;
    std::vector<QPointer<CWndCover>> m_covers;
    bool m_bAttached = true;
};

} // namespace WindowModule
