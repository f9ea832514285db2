#pragma once

// The widgets of CACSMessagePopupWnd, shared by its source files.

#include "Corvane/LinkBusiness/AccessControl/ACSMessagePopupWnd.h"

class QLabel;

namespace Corvane {

struct CACSMessagePopupWnd::Form_t
{
    CRemoteLinkVideoWnd* pPlayWnd = nullptr;
    QLabel* pLblDoor = nullptr;
    QLabel* pLblTime = nullptr;
    QLabel* pLbFace = nullptr;
    QWidget* pWgtCapture = nullptr;
    QLabel* pPicCapture = nullptr;
    QLabel* pLblName = nullptr;
    QLabel* pLblStuffID = nullptr;
    QLabel* pLblDepartment = nullptr;
    QLabel* pLblCardNo = nullptr;
    QLabel* pLblTel = nullptr;
    QLabel* pLblCertificateNo = nullptr;
    WYGUI::WySubPushButton* pBtnPre = nullptr;
    WYGUI::WySubPushButton* pBtnNext = nullptr;
    QLabel* pLblRemoteNum = nullptr;
    QWidget* pWidgetBtn = nullptr;
    WYGUI::WyPushButton* pBtnOpenDoor = nullptr;
    WYGUI::WyPushButton* pBtnIgnore = nullptr;
};

} // namespace Corvane
