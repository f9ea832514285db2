#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "MonitorUI/UI/EventInfoView/Cards/FieldCard.h"

#include <QVector>

namespace MonitorUI {

/// A card about one vehicle, which opens to show what the site has registered about it and its owner.
class CPlateCard : public CFieldCard
{
    Q_OBJECT

public:
    /// One colour of the site's colour dictionary.
    struct CarColorItem
    {
        QString strName;
        QString strColor; ///< a text that QColor reads
        int iCode = 0;
        int iType = 0; ///< DictionaryColor for an entry of the dictionary
    };
    static constexpr int DictionaryColor = 2001;

    std::optional<bool> OffersMore() const override { return true; }

protected:
    CPlateCard(const QString& strName, QWidget* parent, const QString& strRoot);

    /// Shows the colour, the brand and the texts of the record; the card's own height rule is left to it.
    void FillVehicleAndOwnerInfo(const VehicleAndOwnerInfo& stuInfo);
    /// Fits the texts of the last record to their labels; the e-mail address too when `bEmail` is set.
    void RefitOwnerTexts(bool bEmail);
    void LoadCarColorList();
    void SetVehicleColor(int iCode);

    CPlateRow* const m_pPlateRow;
    QLabel* const m_pColorIcon;
    CInfoField* const m_pColor;
    CInfoField* const m_pBrand;
    CInfoField* const m_pGroup;
    CInfoField* const m_pRemark;
    CInfoField* const m_pOwnerName;
    CInfoField* const m_pPhone;
    CInfoField* const m_pEmail;
    CInfoField* const m_pCompany;
    CInfoField* const m_pOwnerRemark;
    VehicleAndOwnerInfo m_struVehicleAndOwnerInfo;

private:
    void SetVehicleBrand(int iCode);

    QVector<CarColorItem> m_vecCarColor;
};

} // namespace MonitorUI
