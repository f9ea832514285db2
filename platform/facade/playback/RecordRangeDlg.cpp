/*
 * Asks for the two ends of a stretch of recorded video and, on request, for how to save it. The
 * constructor builds the two time fields, and the Offer methods append further rows to the same
 * form, so a caller makes those calls before it shows the dialog. A pointer that is still null
 * marks a row that was not offered, and the getters then answer with an empty string, Any or
 * false. A click on OK reaches accept() when the end lies after the begin; otherwise the error
 * line appears.
 */
#include "facade/playback/RecordRangeDlg.h"

#include "facade/TimeConvert.h"
#include "widgets/WyButtons.h"
#include "widgets/WyComboBox.h"
#include "widgets/WyLabels.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WySpinBox.h"

#include <QDateTimeEdit>
#include <QFormLayout>

namespace Vicore {

using VideoLogical::StreamType_e;

// A free function has no tr() of its own, so the texts are looked up in the dialog's translation
// context.
QString StreamTypeText(StreamType_e eStream)
{
    switch (eStream) {
    case StreamType_e::Main:
        return CRecordRangeDlg::tr("Main Stream");
    case StreamType_e::Sub:
        return CRecordRangeDlg::tr("Sub Stream 1");
    case StreamType_e::Third:
        return CRecordRangeDlg::tr("Sub Stream 2");
    default:
        return CRecordRangeDlg::tr("All Streams");
    }
}

namespace {

/// A caption as high as its row, so that its text stands on the middle line of a taller field.
void AddRow(QFormLayout& form, const QString& strCaption, QWidget* pField)
{
    form.addRow(strCaption, pField);
    // For an empty caption addRow makes no label, and labelForField then returns null.
    if (QWidget* pCaption = form.labelForField(pField))
        pCaption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

} // namespace

CRecordRangeDlg::CRecordRangeDlg(const QString& strTitle, const TimeSpan_t& range, QWidget* pParent)
    : WyCustomDialog(OkCancel, pParent), m_pForm(new QFormLayout), m_pError(new WYGUI::WyAlterLabel)
{
    setObjectName("CRecordRangeDlg");
    SetTitle(strTitle);
    setFixedWidth(420);

    m_pForm->setHorizontalSpacing(16);
    m_pForm->setVerticalSpacing(12);
    m_pBegin = AddTimeField(tr("Start Time"), "edtBegin", range.tBegin);
    m_pEnd = AddTimeField(tr("End Time"), "edtEnd", range.tEnd);
    m_pError->setText(tr("The end time must be later than the start time."));
    m_pError->hide();

    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setContentsMargins(24, 12, 24, 8);
    pLayout->setSpacing(12);
    // Rows made so far get the central widget as their parent here; rows offered later get it as
    // they are added.
    pLayout->addLayout(m_pForm);
    pLayout->addWidget(m_pError);
    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &CRecordRangeDlg::OnOkClicked);
}

QDateTimeEdit* CRecordRangeDlg::AddTimeField(const QString& strCaption, const char* szName, qint64 tTime)
{
    auto* pEdit = new WYGUI::WyDateTimeEdit;
    pEdit->setObjectName(szName);
    pEdit->setDisplayFormat(CTimeConvert::GetInstance().GetConfigTimeForamt());
    pEdit->setDateTime(QDateTime::fromSecsSinceEpoch(tTime));
    AddRow(*m_pForm, strCaption, pEdit);
    return pEdit;
}

void CRecordRangeDlg::OfferFile()
{
    m_pFileName = new WYGUI::WyLineEdit;
    m_pFileName->setObjectName("edtFileName");
    m_pFileName->setPlaceholderText(tr("Channel name and time"));
    AddRow(*m_pForm, tr("File Name"), m_pFileName);

    m_pFormat = new WYGUI::WyComboBox;
    m_pFormat->setObjectName("cbFormat");
    m_pFormat->addItems({"dav", "mp4", "avi", "flv", "asf"});
    AddRow(*m_pForm, tr("File Format"), m_pFormat);
}

void CRecordRangeDlg::OfferStreams(const std::set<StreamType_e>& streams)
{
    // One stream or none adds no row, and GetStream then answers Any. The set is sorted, so the
    // entries follow the enum's order.
    if (streams.size() < 2)
        return;
    m_pStream = new WYGUI::WyComboBox;
    for (const StreamType_e eStream : streams)
        m_pStream->addItem(StreamTypeText(eStream), int(eStream));
    AddRow(*m_pForm, tr("Stream Type"), m_pStream);
}

void CRecordRangeDlg::OfferMaskRemoval()
{
    m_pRemoveMask = new WYGUI::WyCheckBox(tr("Remove Privacy Mask"));
    // The empty caption leaves the check box in the column of the fields.
    m_pForm->addRow(QString(), m_pRemoveMask);
}

TimeSpan_t CRecordRangeDlg::GetRange() const
{
    return {m_pBegin->dateTime().toSecsSinceEpoch(), m_pEnd->dateTime().toSecsSinceEpoch()};
}

QString CRecordRangeDlg::GetFileName() const
{
    // A name of blanks alone comes out empty, the same as no name.
    return m_pFileName ? m_pFileName->text().trimmed() : QString();
}

QString CRecordRangeDlg::GetFormat() const
{
    return m_pFormat ? m_pFormat->currentText() : QString();
}

StreamType_e CRecordRangeDlg::GetStream() const
{
    return m_pStream ? StreamType_e(m_pStream->currentData().toInt()) : StreamType_e::Any;
}

bool CRecordRangeDlg::IsMaskRemoved() const
{
    return m_pRemoveMask && m_pRemoveMask->isChecked();
}

void CRecordRangeDlg::OnOkClicked()
{
    // Equal times give a length of 0 and are refused as well.
    if (GetRange().Length() > 0)
        accept();
    else
        m_pError->show();
}

} // namespace Vicore
