#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"

namespace MonitorUI {

/// A card that is a column of rows, whose pairs of fields stand side by side where there is room.
class CFieldCard : public CBaseExentAlarmInfo
{
    Q_OBJECT

public:
    /// The card's height follows with its next record.
    void SetSingleColumn(bool bSingle);
    /// The width of one column; ignored unless positive.
    void SetValueWidth(int iWidth);

protected:
    /// A height that depends on the number of columns.
    struct Heights_t
    {
        int iSingleColumn;
        int iTwoColumns;
    };

    CFieldCard(const QString& strName, QWidget* parent, int iRowSpacing = CardRowSpacing);

    int Pick(const Heights_t& heights) const { return m_bVertical ? heights.iSingleColumn : heights.iTwoColumns; }
    /// The height of the rows that are showing.
    int RowsHeight() const;

    template <class Widget>
    Widget* AddRow(Widget* pRow)
    {
        AppendRow(pRow);
        return pRow;
    }
    CInfoField* AddField(const QString& strName, const QString& strTitle = {});
    CFieldPair* AddPair(QWidget* pFirst, QWidget* pSecond, int iVerticalSpacing = CardRowSpacing,
                        const QString& strName = {});

private:
    void AppendRow(QWidget* pRow);

    QBoxLayout* m_pRows;
    bool m_bVertical = true;
};

} // namespace MonitorUI
