#pragma once

#include "api/talk/TalkRecords.h"
#include "widgets/WyCustomDialog.h"

class QComboBox;

namespace Vicore {

/// Asks in which format a talk is to be carried.
class QTalkMediaTranDlg : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    explicit QTalkMediaTranDlg(QWidget* pParent = nullptr);

    /// Offers only the formats that ONVIF knows.
    void SetOnvifEnabled(bool bOnvif);
    /// A value that is not on offer leaves its choice as it is.
    void SetMediaInfo(const AudioTalkLogical::TalkMediaInfo_t& media);
    AudioTalkLogical::TalkMediaInfo_t GetMediaInfo() const;

    /// Empty for an unknown format.
    static QString AudioEncodeTypeToText(int iEncoding);

private:
    QComboBox* const m_pRate;
    QComboBox* const m_pBits;
    QComboBox* const m_pEncoding;
};

} // namespace Vicore
