/*
 * Lets the user pick sampling rate, sample size and audio format from three boxes. Each item
 * carries its value as data, and SetMediaInfo and GetMediaInfo work on that data and not on the
 * shown text. One table of formats feeds both the box and AudioEncodeTypeToText.
 */
#include "facade/TalkMediaTranDlg.h"

#include "widgets/WyComboBox.h"

#include <QGridLayout>
#include <QLabel>

namespace Vicore {

using AudioTalkLogical::AudioEncoding_e;

namespace {

struct EncodingRow_t
{
    AudioEncoding_e eEncoding;
    const char* szName;
    bool bOnvif;
};

// The formats appear in the box in this order.
constexpr EncodingRow_t Encodings[] = {
    {AudioEncoding_e::Pcm, "PCM", false},  {AudioEncoding_e::G711a, "G711a", true},
    {AudioEncoding_e::Amr, "AMR", false},  {AudioEncoding_e::G711u, "G711u", true},
    {AudioEncoding_e::G726, "G726", true}, {AudioEncoding_e::Aac, "AAC", true},
};
constexpr int DialogWidth = 400;

void Choose(QComboBox* pBox, int iValue)
{
    // findData gives -1 for a value that is not listed, such as a rate of 22050, and the box then
    // keeps its choice.
    if (const int iIndex = pBox->findData(iValue); iIndex >= 0)
        pBox->setCurrentIndex(iIndex);
}

} // namespace

QTalkMediaTranDlg::QTalkMediaTranDlg(QWidget* pParent)
    : WyCustomDialog(OkCancel, pParent),
      m_pRate(new WYGUI::WyComboBox),
      m_pBits(new WYGUI::WyComboBox),
      m_pEncoding(new WYGUI::WyComboBox)
{
    setObjectName("QTalkMediaTranDlg");
    SetTitle(tr("Talk Settings"));
    setFixedWidth(DialogWidth);

    for (const int iRate : {8000, 16000, 32000, 44100, 48000})
        m_pRate->addItem(QString::number(iRate), iRate);
    for (const int iBits : {8, 16})
        m_pBits->addItem(QString::number(iBits), iBits);
    // Fills the format box for the first time, with all formats.
    SetOnvifEnabled(false);

    auto* pForm = new QGridLayout(GetCentralWidget());
    pForm->setContentsMargins(24, 20, 24, 20);
    pForm->setSpacing(12);
    pForm->setColumnStretch(1, 1);
    for (const auto& [strName, pBox] :
         {std::pair(tr("Sampling Frequency"), m_pRate), std::pair(tr("Sampling Bits"), m_pBits),
          std::pair(tr("Audio Format"), m_pEncoding)}) {
        // Each row adds two widgets, so the count of 0, 2 and 4 gives rows 0, 1 and 2.
        const int iRow = pForm->count() / 2;
        pForm->addWidget(new QLabel(strName), iRow, 0);
        pForm->addWidget(pBox, iRow, 1);
    }
    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &QDialog::accept);
}

void QTalkMediaTranDlg::SetOnvifEnabled(bool bOnvif)
{
    // Refilling drops the chosen format, so call this before SetMediaInfo and not after it.
    m_pEncoding->clear();
    for (const EncodingRow_t& row : Encodings) {
        if (row.bOnvif || !bOnvif)
            m_pEncoding->addItem(row.szName, int(row.eEncoding));
    }
}

void QTalkMediaTranDlg::SetMediaInfo(const AudioTalkLogical::TalkMediaInfo_t& media)
{
    Choose(m_pRate, media.iSampleRate);
    Choose(m_pBits, media.iSampleBits);
    Choose(m_pEncoding, int(media.eEncoding));
}

AudioTalkLogical::TalkMediaInfo_t QTalkMediaTranDlg::GetMediaInfo() const
{
    // Bits come before the rate here, unlike in the dialog. Both are int, so the compiler would
    // not notice a swap.
    return {AudioEncoding_e(m_pEncoding->currentData().toInt()), m_pBits->currentData().toInt(),
            m_pRate->currentData().toInt()};
}

QString QTalkMediaTranDlg::AudioEncodeTypeToText(int iEncoding)
{
    for (const EncodingRow_t& row : Encodings) {
        if (int(row.eEncoding) == iEncoding)
            return row.szName;
    }
    // Reached only when no row has this value, so a format with the value 0 would win over the
    // default text.
    return iEncoding == 0 ? tr("Default Value") : QString();
}

} // namespace Vicore
