/*
 * Shows a camera's presets in a pop-up table and turns clicks into requests sent through
 * sgnPrePointClicked. Rows and the stored list m_vecPresets are two copies of the same data, so
 * SetPrePointList, InsertPrePoint and RemovePrePoint each update both. A click does not alter
 * either copy: it looks the preset up by id, asks for a name where one is needed, and emits the
 * request. Dialogs and signal handlers can run event loops of their own, so the pop-up's existence
 * is tested again before its members are used.
 */
#include "MonitorUI/UI/PtzCtrlInWnd/PrePointTableDlg.h"

#include "MonitorUI/UI/PtzCtrlInWnd/AddPrePointDlg.h"
#include "MonitorUI/UI/PtzCtrlInWnd/PtzInWndTable.h"
#include "widgets/WyButtons.h"

namespace MonitorUI {

using DeviceFuncLogical::PrePointInfo_t;

// Three buttons are announced here and SetUpButtons gives each its picture; the two have to be
// changed together.
CPrePointTableDlg::CPrePointTableDlg(QWidget* pParent)
    : CPtzTableFrame({"CPrePointTableDlg", "btnAddPreset", "QPrePointTableDlg",
                      DeviceFuncLogical::Ptz_Func_Def_e::Preset, PtzBtn_First | PtzBtn_Second | PtzBtn_Third, MaxRows},
                     pParent)
{}

void CPrePointTableDlg::SetUpButtons(CPtzInWndTableDelegate& delegate)
{
    delegate.SetBtnNormalPixmap(IconPixmap("24_locate.svg"), tr("Go"), PtzBtn_First);
    delegate.SetBtnNormalPixmap(IconPixmap("24_modify.svg"), tr("Edit"), PtzBtn_Second);
    delegate.SetBtnNormalPixmap(IconPixmap("24_delete.svg"), tr("Delete"), PtzBtn_Third);
}

// The list

void CPrePointTableDlg::SetPrePointList(const std::vector<PrePointInfo_t>& vecPresets)
{
    if (!m_pModel)
        return;
    // The whole list is stored even when it is longer than the table: of 300 presets 255 get a
    // row, and the others can still be found by id.
    m_vecPresets = vecPresets;
    ClearRows();
    const int iShown = std::min<int>(int(vecPresets.size()), MaxRows);
    for (int i = 0; i < iShown; ++i)
        InsertRow(i, vecPresets[i].id, QString::fromStdString(vecPresets[i].name));
    UpdateHeight();
    // Goes back to the first row after a refill; an empty list has no row to scroll to.
    if (iShown > 0)
        GetTableView()->scrollTo(m_pModel->index(0, 0), QAbstractItemView::PositionAtTop);
}

void CPrePointTableDlg::InsertPrePoint(int iId, const PrePointInfo_t& stuPreset)
{
    if (!m_pModel)
        return;

    const QString strName = QString::fromStdString(stuPreset.name);
    // A listed id means a rename: the row's text and the stored name change and nothing is added.
    // Updating the stored name matters because the next Edit offers it as the starting text.
    if (const int iRow = FindRow(iId); iRow >= 0) {
        m_pModel->setData(m_pModel->index(iRow, 0), MakeItemText(iId, strName), Qt::DisplayRole);
        const auto stored = std::find_if(m_vecPresets.begin(), m_vecPresets.end(),
                                         [iId](const PrePointInfo_t& preset) { return preset.id == iId; });
        if (stored != m_vecPresets.end())
            stored->name = stuPreset.name;
        return;
    }

    InsertRow(RowForNumber(iId), iId, strName);
    // The binary search needs the stored list in ascending order of id. With 1, 2 and 5 stored, id
    // 3 goes in before 5. The id inside stuPreset should equal iId, since the row uses one and
    // later lookups the other.
    const auto place = std::lower_bound(m_vecPresets.begin(), m_vecPresets.end(), iId,
                                        [](const PrePointInfo_t& preset, int id) { return preset.id < id; });
    m_vecPresets.insert(place, stuPreset);
}

void CPrePointTableDlg::RemovePrePoint(int iId)
{
    if (!m_pModel)
        return;
    // Row and stored entry are looked for separately, so an id missing from either is simply
    // passed over there.
    if (const int iRow = FindRow(iId); iRow >= 0)
        m_pModel->removeRow(iRow);
    UpdateAddButton();
    UpdateHeight();

    const auto stored = std::find_if(m_vecPresets.begin(), m_vecPresets.end(),
                                     [iId](const PrePointInfo_t& preset) { return preset.id == iId; });
    if (stored != m_vecPresets.end())
        m_vecPresets.erase(stored);
}

bool CPrePointTableDlg::GetPrePointById(int iId, PrePointInfo_t& stuOut) const
{
    // When no preset matches, stuOut keeps its old content; callers have to test the result before
    // using it.
    for (const PrePointInfo_t& preset : m_vecPresets) {
        if (preset.id == iId) {
            stuOut = preset;
            return true;
        }
    }
    return false;
}

int CPrePointTableDlg::FindMinUnusedPrePointId() const
{
    // Ids are gathered from the stored list and not from the rows, so presets beyond the last row
    // also count as taken.
    std::vector<int> ids;
    for (const PrePointInfo_t& preset : m_vecPresets)
        ids.push_back(preset.id);
    return FindMinUnusedId(ids);
}

// The user's requests

void CPrePointTableDlg::AskNameAndSend(PrePointOperatorType eType, const QString& strTitle, PrePointInfo_t preset,
                                       const std::optional<QString>& current)
{
    CAddPrePointDlg dialog;
    dialog.SetTitle(strTitle);
    // Without a current name the dialog's field is left alone, which is the case for a new preset.
    if (current)
        dialog.SetName(*current);
    // The dialog's event loop may outlive this pop-up, so nothing of it is touched until the
    // pointer has been tested.
    const QPointer<CPrePointTableDlg> self(this);
    const bool bAccepted = dialog.exec() == QDialog::Accepted;
    if (!self)
        return;
    if (bAccepted) {
        // Answers may have come while the dialog was open.
        if (eType == PrePoint_Add)
            preset.id = FindMinUnusedPrePointId();
        // preset is this function's own copy, so the new name goes out with the request while the
        // stored list still holds the old one until InsertPrePoint is called.
        preset.name = dialog.GetName().toStdString();
        emit sgnPrePointClicked(eType, preset);
    }
    // The dialog took the focus, which closed the pop-up; so may a question that the request brought up.
    if (self)
        ShowAndFocus();
}

void CPrePointTableDlg::OnAddBtnClicked()
{
    if (!CheckUserRight(PtzRight_Control))
        return ShowNoRight();
    AskNameAndSend(PrePoint_Add, tr("Add Preset"), {}, std::nullopt);
}

void CPrePointTableDlg::OnItemBtnClicked(const QVariant& id, int enumBtnType, bool)
{
    const int iId = id.toInt();
    PrePointInfo_t preset;
    // Looked up once for all three buttons. If the id is gone, Go and Edit do nothing, and Delete
    // sends no request but still brings the pop-up back.
    const bool bFound = GetPrePointById(iId, preset);
    switch (enumBtnType) {
    case PtzBtn_First:
        // Moving the camera to a preset is allowed with either right; Edit and Delete need the
        // control right.
        if (!CheckUserRight(PtzRight_Control) && !CheckUserRight(PtzRight_Call))
            return ShowNoRight();
        if (bFound)
            emit sgnPrePointClicked(PrePoint_Goto, preset);
        return;
    case PtzBtn_Second:
        if (!CheckUserRight(PtzRight_Control))
            return ShowNoRight();
        if (bFound)
            AskNameAndSend(PrePoint_Modify, tr("Change Preset"), preset, QString::fromStdString(preset.name));
        return;
    case PtzBtn_Third: {
        if (!CheckUserRight(PtzRight_Control))
            return ShowNoRight();
        // Handlers of the delete request may open a question and run an event loop, in which this
        // object can go away. The row itself stays until RemovePrePoint is called.
        const QPointer<CPrePointTableDlg> self(this);
        if (bFound)
            emit sgnPrePointClicked(PrePoint_Delete, preset);
        // The control's question took the focus.
        if (self)
            ShowAndFocus();
        return;
    }
    default:
        return;
    }
}

} // namespace MonitorUI
