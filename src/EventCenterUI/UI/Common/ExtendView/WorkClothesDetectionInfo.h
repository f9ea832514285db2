#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/FieldCard.h"

namespace MonitorUI {
class CPPEDetectionAlarmInfo;
}

namespace EventCenterUI {

class CExtendPictureCtrl;

/// The card of a protective-equipment alarm: the person's picture and the items that the camera examined.
class CWorkClothesDetectionInfo : public MonitorUI::CFieldCard
{
    Q_OBJECT

public:
    explicit CWorkClothesDetectionInfo(QWidget* parent = nullptr);

    /// Fills the card, once.
    bool ParseExtData(const QString& strExtData);

protected:
    void OnPictureReady(int iKey) override;

private:
    void ShowItemsByTypes(const MonitorUI::CPPEDetectionAlarmInfo& record);

    static QString GetStateText(int iState);
    static QString GetColorText(int iCode);
    static QString GetColorTextByName(const QString& strName);
    static QString GetGlassesText(int iCode);
    static QString GetShoesText(int iCode);

    QLabel* m_pAlarmType;
    CExtendPictureCtrl* m_pPictures;
};

} // namespace EventCenterUI
