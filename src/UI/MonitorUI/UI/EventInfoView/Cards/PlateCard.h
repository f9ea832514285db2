#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/FieldCard.h"

namespace MonitorUI {

struct VehicleAndOwnerInfo;

/// A card about one vehicle, which opens to show what the site has registered about it and its owner.
class CPlateCard : public CFieldCard
{
    Q_OBJECT

public:
    /// What the host compares with a vehicle record's plate.
    QString GetPlateText() const { return m_pPlateRow->GetPlateText(); }
    void SetVehicleAndOwnerInfo(const VehicleAndOwnerInfo& stuInfo);
    void RefreshLayout() override;
    std::optional<bool> OffersMore() const override { return true; }

protected:
    CPlateCard(const QString& strName, QWidget* parent);

    /// Call after adding the card's own rows. `heights` is what opening the section adds; the owner's name and phone
    /// number stand `iOwnerPairSpacing` apart in one column. The section's pairs are "widget_NN" from `iFirstPair` on.
    void AddOwnerSection(const Heights_t& heights, int iFirstPair, const QString& strHeading = {},
                         int iOwnerPairSpacing = CardRowSpacing);
    /// Ignored while the owner section is open.
    void SetCompactHeight(int iHeight);

    CPlateRow* const m_pPlateRow;

private:
    void SetVehicleColor(int iCode);
    void SetVehicleBrand(int iCode);

    int m_iCompactHeight = 0;
    Heights_t m_sectionHeights{};
    QWidget* m_pSection = nullptr;
    QLabel* m_pColorIcon = nullptr;
    CInfoField* m_pColor = nullptr;
    CInfoField* m_pBrand = nullptr;
    std::vector<std::pair<CInfoField*, QString VehicleAndOwnerInfo::*>> m_vecTextFields;
};

} // namespace MonitorUI
