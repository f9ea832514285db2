#pragma once

#include <QSize>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace WindowModule {

/// The body of a door, intercom or speaker card: the device's picture, and beside it its name over a row of buttons.
struct DeviceCardRow_t
{
    QHBoxLayout* pRow = nullptr;
    QLabel* pPicture = nullptr;
    QLabel* pName = nullptr;
    /// Empty; the card adds its buttons.
    QHBoxLayout* pButtons = nullptr;
};

/// Lays the row out with its widgets on pParent. A negative spacing keeps the style's.
DeviceCardRow_t MakeDeviceCardRow(QWidget* pParent, const char* szRowName, int iRowSpacing, const char* szPictureName,
                                  QSize pictureSize, int iNameHeight);

} // namespace WindowModule
