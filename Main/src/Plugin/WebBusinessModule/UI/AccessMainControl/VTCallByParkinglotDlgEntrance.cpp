// The entrance pane of the parking-lot call dialog: the vehicle at the barrier, its pictures, the plate and the
// barrier itself.

#include "WebBusinessModule/AccessMainControl/VTCallByParkinglotDlg.h"

#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WebBusinessModule/AccessMainControl/CallCommon.h"
#include "WebBusinessModule/AccessMainControl/EntranceTexts.h"
#include "WebBusinessModule/AccessMainControl/VTCallByParkinglotDlgForm.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "base/Picture.h"
#include "base/SensitiveWordsGuard.h"
#include "base/UrlNetCheck.h"
#include "facade/ErrorCode.h"
#include "facade/GlobalInfo.h"
#include "facade/OperSequence.h"
#include "facade/QCommon.h"
#include "facade/TimeConvert.h"
#include "facade/events/EntranceEventCenter.h"
#include "facade/events/ParkingLotTreeManager.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLineEdit.h"

#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QStyle>

#include <optional>

namespace WebBusinessModule {

using namespace ANPRMonitorLogical;
using ANPRMonitorLogical::EntranceNotice_e;

namespace {

constexpr QSize ManualPageSize(984, 646);
constexpr QSize RecordPageSize(1064, 646);
constexpr int PlateLength = 15;
constexpr auto TimeOfDay = "hh:mm:ss";

/// The pictures of the pane, by the label that shows them.
enum PictureKind_e { EntryScene = 0, EntryPlate = 1, ExitScene = 2, LastEntryScene = 3, ExitPlate = 4 };

QString DefaultVehiclePath()
{
    static const QString strPath = RMX::GetSkinPath("Icon", "160_empty_motorvehicle.svg");
    return strPath;
}

void SetTextAndTip(QLabel* pLabel, const QString& strText)
{
    pLabel->setText(strText);
    pLabel->setToolTip(strText);
}

/// An empty name shows "--" and leaves the tool tip as it was.
void SetOwner(QLabel* pLabel, const QString& strOwner)
{
    if (strOwner.isEmpty())
        pLabel->setText("--");
    else
        SetTextAndTip(pLabel, strOwner);
}

QString OwnerName(const VehicleQueryInfo_t& info)
{
    return RMX::QCommon::GetNameByFirstAndLastName(QString::fromStdString(info.strOwnerFirstName),
                                                   QString::fromStdString(info.strOwnerLastName));
}

bool IsChinese()
{
    return Vicore::CGlobalInfo::Instance().GetClientStrLanguage() == "zh";
}

/// The labels of one capture page, the entry's or the exit's, and the kinds of its two pictures.
struct CapturePage_t
{
    QLabel* pGroup;
    QLabel* pFuzzy;
    QLabel* pScene;
    QLabel* pSite;
    QLabel* pTime;
    QLabel* pOwner;
    QLabel* pPlate;
    QWidget* pEdit;
    QLabel* pAuthority;
    int iScenePicture;
    int iPlatePicture;
};

CapturePage_t CapturePageOf(const Ui_VTCallByParkinglotDlg& ui, bool bEntry)
{
    if (bEntry)
        return {ui.lbVehicleGroupText, ui.lbFuzzyMatchText, ui.lbEntry,    ui.lbSiteTextEntry,
                ui.lbTimeTextEntry,    ui.lbOwnerEntry,     ui.lbCarEntry, ui.btnEditEntry,
                ui.lbAuthorityEntry,   EntryScene,          EntryPlate};
    return {ui.lbVehicleExitGroupText,
            ui.lbFuzzyExitMatchText,
            ui.lbExitLeft,
            ui.lbSiteTextExit,
            ui.lbTimeTextExit,
            ui.lbOwnerExit,
            ui.lbCarExit,
            ui.btnEditExit,
            ui.lbAuthorityExit,
            ExitScene,
            ExitPlate};
}

/// The plate of the entry or the exit page, and the editor that takes its place while the user corrects it.
struct PlateRow_t
{
    QLabel* pPlate;
    QWidget* pEdit;
    WYGUI::WyLineEdit* pLine;
    QWidget* pOK;
    QWidget* pCancel;
};

std::optional<PlateRow_t> PlateRow(const Ui_VTCallByParkinglotDlg& ui, int iPage)
{
    if (iPage == static_cast<int>(EntrancePage_e::Entry))
        return PlateRow_t{ui.lbCarEntry, ui.btnEditEntry, ui.lineEditCarEntry, ui.btnOKEntry, ui.btnCancelEntry};
    if (iPage == static_cast<int>(EntrancePage_e::Exit))
        return PlateRow_t{ui.lbCarExit, ui.btnEditExit, ui.lineEditCarExit, ui.btnOKExit, ui.btnCancelExit};
    return std::nullopt;
}

void ShowPlateEditor(const PlateRow_t& row, bool bEditing)
{
    row.pPlate->setVisible(!bEditing);
    row.pEdit->setVisible(!bEditing);
    row.pLine->setVisible(bEditing);
    row.pOK->setVisible(bEditing);
    row.pCancel->setVisible(bEditing);
}

} // namespace

const ParkingLotTreeParkingLotNode* CVTCallByParkinglotDlg::ParkingNode() const
{
    return WYGUI::WySingleton<Vicore::CParkingLotTreeManagerApp>::Instance().GetSingleParkingNodeInfo(
        m_strEntranceChannelId.toStdString());
}

void CVTCallByParkinglotDlg::UpdateSpaceVisibility()
{
    m_pUi->widgetSpace->show();
    const ParkingLotTreeParkingLotNode* pLot = ParkingNode();
    m_pUi->widgetSpace->setVisible(pLot && pLot->bCountsSpaces);
}

// ---- Notices

void CVTCallByParkinglotDlg::OnNotifyEntranceManagerState(EntranceParam struParam)
{
    const auto pEntrances = EntranceManager(m_pInterfaceSetManager);
    if (!pEntrances)
        return;
    switch (struParam.eKind) {
    case EntranceNotice_e::BarrierOpenResult:
        if (!m_pBarrierSeq->HasSeqIn(struParam.iSequence))
            return;
        if (struParam.iResult == ResultCode::Success) {
            ShowManualPage();
            KLOG_ERROR("Remote Open Sluice Success!");
        } else if (struParam.iResult == ResultCode::BarrierAlreadyOpen) {
            KLOG_ERROR("Remote Open Sluice Failed!");
        } else {
            PostNotice(Vicore::CErrorCode::GetErroCodeInfor(QObject::tr("Failed to open barrier remotely"),
                                                            struParam.iResult, true, struParam.iSessionId));
            KLOG_ERROR("Remote Open Sluice Failed!");
        }
        break;
    case EntranceNotice_e::ChannelRights: {
        if (struParam.iSequence != m_iChannelRightSeq)
            return;
        std::vector<ChannelRightInfo_t> vecRights;
        if (pEntrances->GetChannelRights(struParam.iSequence, vecRights) != ResultCode::Success || vecRights.empty())
            return;
        m_bChannelRight = vecRights.front().bHasRight;
        if (m_pEntrancePlayWnd && !m_bChannelRight)
            m_pEntrancePlayWnd->ShowWndTip(0, tr("You have no device permission."));
        break;
    }
    case EntranceNotice_e::LastEntry:
        if (struParam.iResult == ResultCode::Success && struParam.iSequence == m_iLastEntrySeq)
            ShowLastEntry();
        break;
    case EntranceNotice_e::CaptureQuery:
        if (struParam.iResult == ResultCode::Success && struParam.iSequence == m_iEventQuerySeq && struParam.pCapture)
            ShowCapture(*struParam.pCapture);
        break;
    case EntranceNotice_e::VehicleQuery: {
        if (struParam.iSequence != m_iVehicleQuerySeq)
            return;
        if (struParam.iResult != ResultCode::Success)
            return ShowNoRightInfo();
        VehicleQueryInfo_t stuInfo;
        if (pEntrances->GetVehicleQuery(struParam.iSequence, stuInfo) == ResultCode::Success)
            ShowVehicleQuery(stuInfo);
        break;
    }
    default:
        break;
    }
}

void CVTCallByParkinglotDlg::ShowLastEntry()
{
    const auto pEntrances = EntranceManager(m_pInterfaceSetManager);
    InOutRecord_t stuRecord;
    if (!pEntrances || pEntrances->GetLastEntry(m_iLastEntrySeq, stuRecord) != ResultCode::Success)
        return;
    const PassRecord_t& entry = stuRecord.stuEntry;
    SetTextAndTip(m_pUi->lbSiteTextLast, QString("%1 - %2- %3")
                                             .arg(QString::fromStdString(entry.stuLocation.strLotName),
                                                  QString::fromStdString(entry.stuLocation.strEntranceName),
                                                  QString::fromStdString(entry.stuLocation.strLaneName)));
    m_pUi->lbTimeLast->setText(Vicore::CTimeConvert::GetInstance().GetFormatLocalTime(entry.llTime, TimeOfDay));
    if (!entry.vecPicUrls.empty() && !entry.vecPicUrls.front().empty()) {
        CaptureNotifyInfo_t stuPicture;
        stuPicture.strScenePicUrl = entry.vecPicUrls.front();
        DownloadEntrancePic(stuPicture, LastEntryScene);
    } else {
        SetDefaultVehiclePixmap(m_pUi->lbExitRight);
    }
}

void CVTCallByParkinglotDlg::SetPassStatus(QLabel* pLabel, PassStatus_e eStatus, bool bEntryCapture)
{
    const Entrance::PassStatusText_t status = Entrance::PassStatusText(
        eStatus, bEntryCapture ? Entrance::StatusTable_e::EntryCapture : Entrance::StatusTable_e::ExitOrQuery);
    // A status that the table lacks must not leave the previous vehicle's verdict standing.
    pLabel->setProperty("Status", status.pStatus ? status.pStatus : "");
    style()->polish(pLabel);
    SetTextAndTip(pLabel, status.pStatus ? status.strText : QString("--"));
}

void CVTCallByParkinglotDlg::ShowCapture(const CaptureNotifyInfo_t& info)
{
    Ui_VTCallByParkinglotDlg& ui = *m_pUi;
    const QString strSite = QString("%1-%2-%3")
                                .arg(QString::fromStdString(info.stuLocation.strLotName),
                                     QString::fromStdString(info.stuLocation.strEntranceName),
                                     QString::fromStdString(info.stuLocation.strLaneName));
    SetTextAndTip(ui.lbTitle, strSite);
    const QString strTime = Vicore::CTimeConvert::GetInstance().GetFormatLocalTime(info.llCaptureTime, TimeOfDay);
    const QString strOwner = OwnerName(info);
    const QString strKind = Entrance::VehicleKindText(info.eVehicleKind, info.vecGroups);
    const QString strFuzzy = info.bFuzzyMatch ? tr("Yes") : tr("No");
    const auto pictureOnly = [](const std::string& strScene, const std::string& strPlate) {
        CaptureNotifyInfo_t stuPicture;
        stuPicture.strScenePicUrl = strScene;
        stuPicture.strPlatePicUrl = strPlate;
        return stuPicture;
    };
    // Each vehicle brings its own exit picture; an older one must not be redrawn for it.
    m_strExitScenePath.clear();

    const bool bEntry = info.eDirection == PassDirection_e::Entry;
    if (!bEntry && info.eDirection != PassDirection_e::Exit)
        return;
    const CapturePage_t page = CapturePageOf(ui, bEntry);
    SwitchEntrancePage(static_cast<int>(bEntry ? EntrancePage_e::Entry : EntrancePage_e::Exit));
    SetTextAndTip(page.pGroup, strKind);
    SetTextAndTip(page.pFuzzy, strFuzzy);
    if (!info.strScenePicUrl.empty())
        DownloadEntrancePic(pictureOnly(info.strScenePicUrl, {}), page.iScenePicture);
    else
        SetDefaultVehiclePixmap(page.pScene);
    DownloadEntrancePic(pictureOnly({}, info.strPlatePicUrl), page.iPlatePicture);
    SetTextAndTip(page.pSite, strSite);
    page.pTime->setText(strTime);
    SetOwner(page.pOwner, strOwner);
    // An exit shows the plate that its entry was matched with.
    const std::string& strPlate = bEntry ? info.strPlateNo : info.strMatchedPlateNo;
    SetTextAndTip(page.pPlate, strPlate.empty() ? tr("Unrecognized") : QString::fromStdString(strPlate));
    page.pEdit->show();
    SetPassStatus(page.pAuthority, info.ePassStatus, bEntry);
    if (bEntry)
        return;

    ShowParkingStay(info.iParkingSeconds, info.strEntryRecordId);
}

void CVTCallByParkinglotDlg::ShowParkingStay(int iParkingSeconds, const std::string& strEntryRecordId)
{
    m_pUi->lbDuration->setText(iParkingSeconds > 0 ? Entrance::FormatParkingDuration(iParkingSeconds, IsChinese())
                                                   : QString("--"));
    if (strEntryRecordId.empty())
        return HideLastEntryInfo();
    if (const auto pEntrances = EntranceManager(m_pInterfaceSetManager))
        m_iLastEntrySeq = pEntrances->QueryLastEntry(strEntryRecordId);
}

void CVTCallByParkinglotDlg::ShowVehicleQuery(const VehicleQueryInfo_t& info)
{
    Ui_VTCallByParkinglotDlg& ui = *m_pUi;
    SetTextAndTip(ui.lbFuzzyMatchText, tr("No"));
    SetTextAndTip(ui.lbFuzzyExitMatchText, tr("No"));
    const QString strKind = Entrance::VehicleKindText(info.eVehicleKind, info.vecGroups);
    const QString strOwner = OwnerName(info);
    if (m_iEntrancePage == static_cast<int>(EntrancePage_e::Exit)) {
        SetTextAndTip(ui.lbVehicleExitGroupText, strKind);
        SetOwner(ui.lbOwnerExit, strOwner);
        SetPassStatus(ui.lbAuthorityExit, info.ePassStatus, false);
        ShowParkingStay(info.iParkingSeconds, info.strEntryRecordId);
    } else if (m_iEntrancePage == static_cast<int>(EntrancePage_e::Entry)) {
        SetTextAndTip(ui.lbVehicleGroupText, strKind);
        SetOwner(ui.lbOwnerEntry, strOwner);
        SetPassStatus(ui.lbAuthorityEntry, info.ePassStatus, false);
    }
}

void CVTCallByParkinglotDlg::ShowNoRightInfo()
{
    Ui_VTCallByParkinglotDlg& ui = *m_pUi;
    const auto noRight = [this](QLabel* pLabel) {
        pLabel->setProperty("Status", "NoRight");
        style()->polish(pLabel);
        SetTextAndTip(pLabel, tr("No Permission"));
    };
    if (m_iEntrancePage == static_cast<int>(EntrancePage_e::Entry)) {
        SetTextAndTip(ui.lbOwnerEntry, "--");
        noRight(ui.lbAuthorityEntry);
    } else if (m_iEntrancePage == static_cast<int>(EntrancePage_e::Exit)) {
        SetTextAndTip(ui.lbOwnerExit, "--");
        ui.lbDuration->setText("--");
        noRight(ui.lbAuthorityExit);
        ui.lbSiteTextLast->clear();
        ui.lbTimeLast->clear();
        SetDefaultVehiclePixmap(ui.lbExitRight);
    }
}

void CVTCallByParkinglotDlg::HideLastEntryInfo()
{
    if (m_iEntrancePage != static_cast<int>(EntrancePage_e::Exit))
        return;
    Ui_VTCallByParkinglotDlg& ui = *m_pUi;
    // The earlier vehicle's entry picture may still be on its way: it must not bring the column back.
    m_picSeq->ClearSeq(m_iLastEntryPicSeq);
    m_iLastEntryPicSeq = -1;
    ui.widget_24->hide();
    ui.widget_20->hide();
    ui.wgtRightDown->hide();
    ui.lbExitLeft->setFixedSize(ui.widget_13->width(), ui.lbExitLeft->height());
    UpdateScenePixmap(m_strExitScenePath, ExitScene);
}

// ---- Pictures

void CVTCallByParkinglotDlg::DownloadEntrancePic(const CaptureNotifyInfo_t& info, int iKind)
{
    Common::CUrlNetCheckGlobal* pUrls = Common::CUrlNetCheckGlobal::GetInstance();
    QString strUrl, strLocal;
    if (iKind == EntryScene || iKind == ExitScene || iKind == LastEntryScene) {
        strUrl = QString::fromStdString(pUrls->GetValidPicUrl(info.strScenePicUrl, false));
        if (!strUrl.isEmpty())
            strLocal = Vicore::CEntranceEventCenter::GetLocalPicPathByUrl(strUrl);
    } else if (iKind == EntryPlate || iKind == ExitPlate) {
        strUrl = QString::fromStdString(pUrls->GetValidPicUrl(info.strPlatePicUrl, false));
        if (!strUrl.isEmpty())
            strLocal = Vicore::CEntranceEventCenter::GetLocalPlatePicUrl(strUrl);
    } else {
        return;
    }
    Vicore::PicDownLoadInfo_t stuPicture{
        QString::number(info.iEventNumber), strUrl, strLocal, 0, iKind, {}, {}, info.iSessionId};
    const int iResult = Vicore::CEntranceEventCenterManager::Instance().GetEventCenter()->DownloadPicByUrl(stuPicture);
    if (iResult == Vicore::PicDownload::AlreadyLocal)
        OnEventPicDownloadFinish(stuPicture, Vicore::PicDownload::AlreadyLocal);
    else if (iResult == Vicore::PicDownload::Started || iResult == Vicore::PicDownload::Failed) {
        m_picSeq->InsertSeq(stuPicture.iSequence);
        if (iKind == LastEntryScene)
            m_iLastEntryPicSeq = stuPicture.iSequence;
    }
}

void CVTCallByParkinglotDlg::OnEventPicDownloadFinish(Vicore::PicDownLoadInfo_t struInfo, int iRet)
{
    if (!m_picSeq->HasSeqIn(struInfo.iSequence) && iRet != Vicore::PicDownload::AlreadyLocal)
        return;
    if (iRet >= Vicore::PicDownload::Failed) {
        const std::string strShown = Common::CSensitiveWordsGuardGlobal::GetInstance()->GetDisplayStr(
            struInfo.strUrl.toStdString(), Common::SensitiveUrl);
        KLOG_ERROR("OnEventPicDownloadFinish download fail %s", strShown.c_str());
        return;
    }
    Ui_VTCallByParkinglotDlg& ui = *m_pUi;
    if (m_iEntrancePage == static_cast<int>(EntrancePage_e::Entry)) {
        if (struInfo.iPictureKind == EntryScene)
            UpdateScenePixmap(struInfo.strLocalPath, EntryScene);
        else if (struInfo.iPictureKind == EntryPlate)
            UpdatePlateNoEntryPixmap(struInfo.strLocalPath);
    } else if (m_iEntrancePage == static_cast<int>(EntrancePage_e::Exit)) {
        if (struInfo.iPictureKind == ExitScene) {
            m_strExitScenePath = struInfo.strLocalPath;
            UpdateScenePixmap(struInfo.strLocalPath, ExitScene);
        } else if (struInfo.iPictureKind == LastEntryScene) {
            ui.widget_24->show();
            ui.widget_20->show();
            ui.wgtRightDown->show();
            const int iHalf = ui.widget_13->width() / 2;
            ui.lbExitLeft->setFixedSize(iHalf, ui.lbExitLeft->height());
            ui.lbExitRight->setFixedSize(iHalf, ui.lbExitRight->height());
            UpdateScenePixmap(struInfo.strLocalPath, LastEntryScene);
        } else if (struInfo.iPictureKind == ExitPlate) {
            UpdatePlateNoExitPixmap(struInfo.strLocalPath);
        }
    }
}

void CVTCallByParkinglotDlg::UpdateScenePixmap(QString strPath, int iSceneType)
{
    QLabel* pLabel = iSceneType == EntryScene       ? m_pUi->lbEntry
                     : iSceneType == ExitScene      ? m_pUi->lbExitLeft
                     : iSceneType == LastEntryScene ? m_pUi->lbExitRight
                                                    : nullptr;
    if (!pLabel)
        return;
    const QString strFile =
        QFileInfo::exists(strPath) ? strPath : RMX::GetSkinPath(AccessSkinFolder, "CarDetail-default.svg");
    if (strFile.isEmpty())
        return;
    const QPixmap picture = QPixmap::fromImage(Common::ReadPicture(strFile))
                                .scaled(pLabel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!picture.isNull())
        pLabel->setPixmap(picture);
}

void CVTCallByParkinglotDlg::UpdatePlatePixmap(QLabel* pLabel, const QString& strPath)
{
    if (!pLabel)
        return;
    if (!QFileInfo::exists(strPath)) {
        pLabel->hide();
        return;
    }
    const QPixmap picture = QPixmap::fromImage(Common::ReadPicture(strPath))
                                .scaled(pLabel->size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    if (!picture.isNull()) {
        pLabel->show();
        pLabel->setPixmap(picture);
    }
}

void CVTCallByParkinglotDlg::UpdatePlateNoEntryPixmap(QString strPath)
{
    UpdatePlatePixmap(m_plbPlatePicEntry, strPath);
}

void CVTCallByParkinglotDlg::UpdatePlateNoExitPixmap(QString strPath)
{
    UpdatePlatePixmap(m_plbPlatePicExit, strPath);
}

void CVTCallByParkinglotDlg::SetDefaultVehiclePixmap(QLabel* pLabel)
{
    if (DefaultVehiclePath().isEmpty()) {
        pLabel->clear();
        return;
    }
    pLabel->setPixmap(
        QPixmap(DefaultVehiclePath()).scaled(pLabel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// ---- The title

void CVTCallByParkinglotDlg::UpdateTitleByParkingTree()
{
    const ParkingLotTreeParkingLotNode* pLot = ParkingNode();
    if (!pLot)
        return;
    SetTextAndTip(m_pUi->lbTitle, Entrance::TitleOfChannel(*pLot, m_strEntranceChannelId.toStdString()));
}

// ---- Plate entry

void CVTCallByParkinglotDlg::OnBtnEditClicked()
{
    if (const auto row = PlateRow(*m_pUi, m_iEntrancePage)) {
        row->pLine->setText(row->pPlate->text());
        ShowPlateEditor(*row, true);
    }
}

void CVTCallByParkinglotDlg::OnBtnCancelClicked()
{
    if (const auto row = PlateRow(*m_pUi, m_iEntrancePage))
        ShowPlateEditor(*row, false);
}

void CVTCallByParkinglotDlg::OnBtnOKClicked()
{
    const auto pEntrances = EntranceManager(m_pInterfaceSetManager);
    if (!pEntrances)
        return;
    QString strPlate;
    if (const auto row = PlateRow(*m_pUi, m_iEntrancePage)) {
        strPlate = row->pLine->text();
        row->pPlate->setText(strPlate);
        ShowPlateEditor(*row, false);
    }
    m_iVehicleQuerySeq = pEntrances->QueryVehicleByPlate(m_strEntranceChannelId.toStdString(),
                                                         RMX::QCommon::PercentEncoding(strPlate).toStdString());
}

void CVTCallByParkinglotDlg::OnPlateChanged(const QString& strText)
{
    auto* pEdit = qobject_cast<QLineEdit*>(sender());
    if (pEdit != m_pUi->lineEditPlatNo && pEdit != m_pUi->lineEditCarEntry && pEdit != m_pUi->lineEditCarExit)
        return;
    const QSignalBlocker blocker(pEdit);
    pEdit->setText(strText.toUpper());
}

// ---- Manual opening

void CVTCallByParkinglotDlg::OnRadioButtonClicked()
{
    Ui_VTCallByParkinglotDlg& ui = *m_pUi;
    if (sender() == ui.radioCapture) {
        ui.radioDirect->setChecked(false);
        ui.radioCapture->setChecked(true);
        m_iRecordPlate = 1;
        ui.widgetPlatNo->show();
        ui.widgetSpace->hide();
    } else if (sender() == ui.radioDirect) {
        ui.radioDirect->setChecked(true);
        ui.radioCapture->setChecked(false);
        m_iRecordPlate = 0;
        const ParkingLotTreeParkingLotNode* pLot = ParkingNode();
        if (!pLot) {
            PostNotice(tr("No permission to operate") + tr("."));
            return;
        }
        ui.widgetSpace->setVisible(pLot->bCountsSpaces);
        ui.widgetPlatNo->hide();
    }
}

void CVTCallByParkinglotDlg::OnBtnSpaceClicked(bool)
{
    m_iCountSpace = m_pUi->btnSpace->isToggled() ? static_cast<int>(SpaceCounting_e::Count)
                                                 : static_cast<int>(SpaceCounting_e::DoNotCount);
}

void CVTCallByParkinglotDlg::OnBtnOpenBarrier()
{
    const auto pEntrances = EntranceManager(m_pInterfaceSetManager);
    if (!pEntrances)
        return;
    Ui_VTCallByParkinglotDlg& ui = *m_pUi;
    RemoteOpenSluiceParam_t stuRequest;
    stuRequest.strChannelId = m_strEntranceChannelId.toStdString();
    stuRequest.bHasPlate = true;
    stuRequest.bRecordPlate = false;
    stuRequest.eCounting = SpaceCounting_e::FromRecord;
    if (m_iEntrancePage == static_cast<int>(EntrancePage_e::Entry)) {
        stuRequest.strPlateNo = ui.lbCarEntry->text().toStdString();
    } else if (m_iEntrancePage == static_cast<int>(EntrancePage_e::Exit)) {
        stuRequest.strPlateNo = ui.lbCarExit->text().toStdString();
    } else {
        stuRequest.bRecordPlate = m_iRecordPlate == 1;
        stuRequest.eCounting = SpaceCounting_e::DoNotCount;
        if (ui.radioDirect->isChecked()) {
            const ParkingLotTreeParkingLotNode* pLot = ParkingNode();
            if (!pLot) {
                PostNotice(tr("No permission to operate") + tr("."));
                return;
            }
            if (pLot->bCountsSpaces)
                stuRequest.eCounting = static_cast<SpaceCounting_e>(m_iCountSpace);
            stuRequest.bHasPlate = false;
        }
        stuRequest.strPlateNo.clear();
        if (ui.radioCapture->isChecked()) {
            const QString strPlate = ui.lineEditPlatNo->text();
            if (strPlate.isEmpty()) {
                ui.lineEditPlatNo->showErrorHint(tr("Please enter Plate No."));
                return;
            }
            if (strPlate.size() > PlateLength || ui.lineEditPlatNo->errorState())
                return;
            stuRequest.strPlateNo = strPlate.toStdString();
            ui.lineEditPlatNo->hideErrorHint();
        }
    }
    m_pBarrierSeq->InsertSeq(pEntrances->RemoteOpenSluice(stuRequest));
}

void CVTCallByParkinglotDlg::OnBtnIgnoreBarrier()
{
    if (m_pUi->stackedWidgetEntrance)
        ShowManualPage();
}

// ---- Pages

void CVTCallByParkinglotDlg::ShowManualPage()
{
    resize(ManualPageSize);
    m_iEntrancePage = static_cast<int>(EntrancePage_e::Manual);
    m_pUi->btnOpenGateEmpty->show();
    m_pUi->stackedWidgetEntrance->setCurrentIndex(m_iEntrancePage);
}

void CVTCallByParkinglotDlg::SwitchEntrancePage(int iPage)
{
    Ui_VTCallByParkinglotDlg& ui = *m_pUi;
    const auto show = [&](QLabel* pPlate, QWidget* pEdit, QWidget* pLine, QWidget* pOK, QWidget* pCancel,
                          QWidget* pOpen) {
        resize(RecordPageSize);
        m_iEntrancePage = iPage;
        pLine->hide();
        pOK->hide();
        pCancel->hide();
        pOpen->show();
        pEdit->setVisible(!pPlate->text().isEmpty());
        ui.stackedWidgetEntrance->setCurrentIndex(iPage);
    };
    if (iPage == static_cast<int>(EntrancePage_e::Entry))
        show(ui.lbCarEntry, ui.btnEditEntry, ui.lineEditCarEntry, ui.btnOKEntry, ui.btnCancelEntry,
             ui.btnOpenGateEntry);
    else if (iPage == static_cast<int>(EntrancePage_e::Exit))
        show(ui.lbCarExit, ui.btnEditExit, ui.lineEditCarExit, ui.btnOKExit, ui.btnCancelExit, ui.btnOpenGateExit);
}

} // namespace WebBusinessModule
