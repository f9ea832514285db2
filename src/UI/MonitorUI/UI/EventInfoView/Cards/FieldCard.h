#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"

#include <initializer_list>

namespace MonitorUI {

/// A card that is a column of rows, whose pairs of fields stand side by side where there is room.
class CFieldCard : public CBaseExentAlarmInfo
{
    Q_OBJECT

protected:
    /// A height that depends on the number of columns.
    struct Heights_t
    {
        int iSingleColumn;
        int iTwoColumns;
    };

    /// The card takes the style sheet "<strName>.qss" of the skin folder. `strRoot` names the widget that holds the
    /// rows; without a name the card holds them itself.
    CFieldCard(const QString& strName, QWidget* parent, int iRowSpacing = CardRowSpacing, const QString& strRoot = {},
               const char* szSkinFolder = AlarmInfoSkinFolder);

    int Pick(const Heights_t& heights) const { return m_bVertical ? heights.iSingleColumn : heights.iTwoColumns; }
    /// The height of the rows that are showing.
    int RowsHeight() const;

    /// Puts the two halves of every pair one above the other, or side by side. The height follows with the next record.
    void ArrangePairs(bool bSingle);
    /// Fixes the width of the labels, and in one column that of the card too when `bCard` is set. Nothing for 0 or
    /// less.
    void FixWidths(int iWidth, std::initializer_list<QLabel*> labels, bool bCard = true);

    template <class Widget>
    Widget* AddRow(Widget* pRow)
    {
        AppendRow(pRow);
        return pRow;
    }
    CFieldPair* AddPair(QWidget* pFirst, QWidget* pSecond, int iVerticalSpacing = CardRowSpacing,
                        const QString& strName = {});
    QBoxLayout* Rows() const { return m_pRows; }

private:
    void AppendRow(QWidget* pRow);

    QBoxLayout* m_pRows;
};

} // namespace MonitorUI
