#pragma once

#include "EventCenterUI/UI/Common/ExtendView/ExtendPictureCtrl.h"

#include <map>
#include <vector>

class QLabel;

namespace EventCenterUI {

/// The card of a protective-equipment alarm: whether it matched the image database, the person's picture and the
/// items that the camera examined.
class CWorkClothesDetectionInfo : public CExtendPictureCtrl
{
    Q_OBJECT

public:
    explicit CWorkClothesDetectionInfo(QWidget* parent = nullptr);

    /// Fills the card once; `pMatchAlarmType` receives the match alarm type. False, with nothing changed, for a text
    /// without the record.
    bool ParseExtData(const QString& strExtData, int* pMatchAlarmType = nullptr);

    void SetPictureUrls(const std::vector<QString>& vecUrls);
    void HideAllItems();
    void ShowItemsByTypes(const std::vector<int>& vecTypes);
    void UpdateItemTexts();

    static QString GetColorText(int iCode);
    static QString GetColorTextByName(const QString& strName);
    static QString GetGlassesText(int iCode);
    static QString GetShoesText(int iCode);

private:
    void BuildForm();
    QWidget* AddCell(QBoxLayout* pRow, int iKey, const char* szName, const QString& strTitle);
    QWidget* AddRow(QBoxLayout* pRoot, const char* szName, int iSpacing);
    void ShowValue(const char* szLabel, const QString& strText);

    std::map<int, int> m_mapState;
    std::map<int, int> m_mapColor;
    std::map<int, QString> m_mapColorName;
    int m_iGlasses = 0;

    QLabel* m_pAlarmType = nullptr;
    std::vector<QWidget*> m_vecRows;       ///< the six rows, "wgtHelmet" and "wgtShoes"
    std::map<int, std::vector<QWidget*>> m_mapCells; ///< by item type
    std::map<int, QWidget*> m_mapCellRows;           ///< the row or group that holds an item type's cells
};

} // namespace EventCenterUI
