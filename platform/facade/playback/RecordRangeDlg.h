#pragma once

#include "facade/playback/TimeAxis.h"
#include "widgets/WyCustomDialog.h"

#include <set>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QFormLayout;

namespace WYGUI {
class WyAlterLabel;
class WyLineEdit;
} // namespace WYGUI

namespace Vicore {

/// Settles a range of recorded video to the second and, for one that is to be saved, how to save it.
class CRecordRangeDlg : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    CRecordRangeDlg(const QString& strTitle, const TimeSpan_t& range, QWidget* pParent);

    // Each adds its fields.
    void OfferFile();
    /// Only when there is a choice.
    void OfferStreams(const std::set<VideoLogical::StreamType_e>& streams);
    void OfferMaskRemoval();

    TimeSpan_t GetRange() const;
    /// Empty leaves the name to the download centre.
    QString GetFileName() const;
    /// "dav", "mp4", "avi", "flv" or "asf".
    QString GetFormat() const;
    /// Any unless one was chosen.
    VideoLogical::StreamType_e GetStream() const;
    bool IsMaskRemoved() const;

private:
    QDateTimeEdit* AddTimeField(const QString& strCaption, const char* szName, qint64 tTime);
    void OnOkClicked();

    QFormLayout* const m_pForm;
    WYGUI::WyAlterLabel* const m_pError;
    QDateTimeEdit* m_pBegin;
    QDateTimeEdit* m_pEnd;
    WYGUI::WyLineEdit* m_pFileName = nullptr;
    QComboBox* m_pFormat = nullptr;
    QComboBox* m_pStream = nullptr;
    QCheckBox* m_pRemoveMask = nullptr;
};

/// "Main Stream", "Sub Stream 1" and so on.
QString StreamTypeText(VideoLogical::StreamType_e eStream);

} // namespace Vicore
