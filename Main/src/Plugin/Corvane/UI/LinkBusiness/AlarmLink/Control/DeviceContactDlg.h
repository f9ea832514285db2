#pragma once

#include "api/device/DeviceFunctionRecords.h"
#include "widgets/WyDialog.h"

#include <QWidget>

#include <vector>

class QLabel;
class QTabWidget;

namespace WYGUI {
class WyBlockTabBar;
class WyGhostButton;
} // namespace WYGUI

namespace Corvane {

/// The display text of an encoded phone number or e-mail address; empty when it does not decode.
QString DecodeContactText(const std::string& strEncoded);

/// One owner of a device: name, phone, e-mail with a copy button, remark.
class CContactBasicInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CContactBasicInfo(QWidget* parent = nullptr);

    void SetContactBasicInfo(const DeviceFuncLogical::OwnerContactInfo& stuOwner);

private slots:
    void OnBtnCopyClicked();

private:
    QLabel* m_pName;
    QLabel* m_pTelIcon;
    QLabel* m_pTel;
    QLabel* m_pEmailIcon;
    QLabel* m_pEmail;
    WYGUI::WyGhostButton* m_pCopy;
    QLabel* m_pRemarkIcon;
    QLabel* m_pRemark;
};

/// One device: its heading, address and up to two owners behind tabs.
class CContactInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CContactInfoWidget(QWidget* parent = nullptr);

    void SetContactInfo(const DeviceFuncLogical::DeviceContactInfo& stuDevice);

private slots:
    void OnTabbarCurrentChanged(int iIndex);

private:
    QLabel* m_pTopChannel;
    QLabel* m_pLocationText;
    QLabel* m_pOwnerName;
    WYGUI::WyBlockTabBar* m_pTabBar;
    QTabWidget* m_pTabWidget;
    CContactBasicInfo* m_pOwner1;
    CContactBasicInfo* m_pOwner2;
};

/// "Device Info": who is responsible for the devices of an alarm, for up to two devices.
class CDeviceContactDlg : public WYGUI::WyDialog
{
    Q_OBJECT

public:
    explicit CDeviceContactDlg(QWidget* parent = nullptr);
    ~CDeviceContactDlg() override;

    void SetDeviceContactInfo(const std::vector<DeviceFuncLogical::DeviceContactInfo>& vecDevices);

private:
    CContactInfoWidget* m_pTop;
    QWidget* m_pLine;
    CContactInfoWidget* m_pBottom;
};

} // namespace Corvane
