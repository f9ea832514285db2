#include "MonitorUI/UI/PtzCtrlInWnd/TrackTableDlg.h"

#include "MonitorUI/UI/PtzCtrlInWnd/PtzInWndTable.h"
#include "base/Log.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMessageBox.h"

#include <QCoreApplication>
#include <QLabel>

namespace MonitorUI {

using DeviceFuncLogical::PrePointInfo_t;
using DeviceFuncLogical::PreTrailsInfo_t;

namespace {

constexpr int InfoMarkSize = 20;
constexpr int InfoMarkTop = 10;
/// Twice the room from the text of Add to the mark.
constexpr int InfoMarkRoom = 32;

} // namespace

CTrackTableDlg::CTrackTableDlg(QWidget* pParent)
    : CPtzTableFrame({"CTrackTableDlg", "btnAddTrack", "QTrackTableDlg", DeviceFuncLogical::Ptz_Func_Def_e::Pattern,
                      PtzBtn_First | PtzBtn_Second, AddLimit},
                     pParent)
{
    WYGUI::WyGhostButton* pAdd = GetAddButton();
    const int iText = pAdd->fontMetrics().horizontalAdvance(pAdd->text());
    const int iWidth = width();
    m_pInfoMark = new QLabel(pAdd);
    m_pInfoMark->setFocusPolicy(Qt::NoFocus);
    m_pInfoMark->setObjectName("pLabelInfo");
    m_pInfoMark->setFixedSize(InfoMarkSize, InfoMarkSize);
    m_pInfoMark->setToolTip(tr("After the pattern is added, you need to record a video to save it."));
    m_pInfoMark->move(iWidth - (iWidth - InfoMarkRoom - iText) / 2, InfoMarkTop);
    m_pInfoMark->show();
    ReloadStyleSheet();
}

void CTrackTableDlg::SetUpButtons(CPtzInWndTableDelegate& delegate)
{
    delegate.SetBtnNormalPixmap(IconPixmap("24_StartRecord.svg"), tr("Start Recording"), PtzBtn_First);
    delegate.SetBtnCheckedPixmap(IconPixmap("24_StopRecord.svg"), tr("Stop Recording"), PtzBtn_First);
    delegate.SetBtnNormalPixmap(IconPixmap("24_play.svg"), tr("Start"), PtzBtn_Second);
    delegate.SetBtnCheckedPixmap(IconPixmap("24_stop.svg"), tr("Stop"), PtzBtn_Second);
}

void CTrackTableDlg::showEvent(QShowEvent* pEvent)
{
    CPtzTableFrame::showEvent(pEvent);
    if (std::exchange(m_bStyled, true))
        return;
    setObjectName("QTrackTableDlg");
    ReloadStyleSheet();
}

// The list. A row shows only the pattern's number.

void CTrackTableDlg::SetTrackList(const std::vector<PreTrailsInfo_t>& vecPatterns,
                                  const std::vector<PrePointInfo_t>& vecPresets)
{
    if (!m_pModel)
        return;
    m_vecPatterns = vecPatterns;
    m_vecPresets = vecPresets;
    ClearRows();
    const int iShown = std::min<int>(int(vecPatterns.size()), MaxRows);
    for (int i = 0; i < iShown; ++i)
        InsertRow(i, vecPatterns[i].id, {});
    UpdateHeight();
}

void CTrackTableDlg::InsertTrack(int iId, const PreTrailsInfo_t& stuPattern)
{
    if (!m_pModel)
        return;
    InsertRow(RowForNumber(iId), iId, {});
    const auto place = std::lower_bound(m_vecPatterns.begin(), m_vecPatterns.end(), iId,
                                        [](const PreTrailsInfo_t& pattern, int id) { return pattern.id < id; });
    m_vecPatterns.insert(place, stuPattern);
}

void CTrackTableDlg::SetRowsChecked(int iRole, int iId, bool bOn)
{
    for (int iRow = 0; m_pModel && iRow < m_pModel->rowCount(); ++iRow) {
        const QModelIndex index = m_pModel->index(iRow, 0);
        if (index.data(PtzItemIdRole).toInt() == iId)
            m_pModel->setData(index, bOn, iRole);
    }
}

void CTrackTableDlg::SetTrackRecording(int iId, bool bOn)
{
    SetRowsChecked(PtzBtn1CheckedRole, iId, bOn);
}

void CTrackTableDlg::SetTrackRunning(int iId, bool bOn)
{
    SetRowsChecked(PtzBtn2CheckedRole, iId, bOn);
}

bool CTrackTableDlg::GetTrackById(int iId, PreTrailsInfo_t& stuOut) const
{
    for (const PreTrailsInfo_t& pattern : m_vecPatterns) {
        if (pattern.id == iId) {
            stuOut = pattern;
            return true;
        }
    }
    return false;
}

int CTrackTableDlg::RunningRowNumber() const
{
    for (int iRow = 0; m_pModel && iRow < m_pModel->rowCount(); ++iRow) {
        const QModelIndex index = m_pModel->index(iRow, 0);
        if (index.data(PtzBtn2CheckedRole).toBool())
            return index.data(PtzItemIdRole).toInt();
    }
    return -1;
}

// The user's requests

void CTrackTableDlg::OnAddBtnClicked()
{
    if (!CheckUserRight(PtzRight_Control))
        return ShowNoRight();
    if (!m_pModel)
        return;

    // The rows decide, so that a row added before holds its number until it is recorded.
    std::vector<int> ids;
    for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow)
        ids.push_back(RowNumber(iRow));
    const int iId = FindMinUnusedId(ids);
    if (iId > MaxRows) {
        KLOG_ERROR("FindMinUnusedTrackId failed %d", iId);
        return;
    }

    PreTrailsInfo_t pattern;
    pattern.id = iId;
    InsertTrack(iId, pattern);
    GetTableView()->setCurrentIndex(m_pModel->index(FindRow(iId), 0));
    emit sgnTrackClicked(Track_Add, pattern);
}

bool CTrackTableDlg::ConfirmStopRunning()
{
    if (RunningRowNumber() < 1)
        return true;
    const auto eAnswer = WYGUI::WyMessageBox::ShowInformation(
        nullptr, QCoreApplication::translate("", "Prompt Message"),
        QCoreApplication::translate("",
                                    "Tour is in progress now. Are you sure you want to stop tour and start recording?"),
        WYGUI::WyMessageBox::OkCancel);
    return eAnswer == WYGUI::WyMessageBox::Ok;
}

void CTrackTableDlg::OnItemBtnClicked(const QVariant& id, int enumBtnType, bool bChecked)
{
    const int iId = id.toInt();
    PreTrailsInfo_t pattern;
    switch (enumBtnType) {
    case PtzBtn_First:
        if (!CheckUserRight(PtzRight_Control))
            return ShowNoRight(tr("Failed to start pattern recording") + tr(":"));
        if (!GetTrackById(iId, pattern))
            return;
        if (bChecked)
            return emit sgnTrackClicked(Track_StopRecord, pattern);
        if (ConfirmStopRunning())
            emit sgnTrackClicked(Track_StartRecord, pattern);
        return;
    case PtzBtn_Second:
        if (!CheckUserRight(PtzRight_Control) && !CheckUserRight(PtzRight_Call))
            return ShowNoRight(tr("Failed to start pattern") + tr(":"));
        if (GetTrackById(iId, pattern))
            emit sgnTrackClicked(bChecked ? Track_Stop : Track_Start, pattern);
        return;
    default:
        return;
    }
}

} // namespace MonitorUI
