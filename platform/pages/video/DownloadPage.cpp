#include "facade/DownloadTaskManager.h"
#include "facade/UIPluginMessage.h"
#include "facade/playback/RecordRangeDlg.h"
#include "pages/frame/Page.h"
#include "pages/video/RecordDownloader.h"
#include "widgets/WyButtons.h"

#include <QCoreApplication>

namespace Pages {
namespace {

using namespace WindowModule;
using PlaybackLogical::RecordSource_e;

/// Carries out the downloads that players ask for. It outlives its tab, and so do they.
class CDownloadPage : public CPage
{
    Q_DECLARE_TR_FUNCTIONS(Pages::CDownloadPage)

public:
    CDownloadPage(const PageContext_t& context, QWidget* parent);

    void OnEvent(int iEvent, const QVariant& first, const QVariant& second) override;
    QVariant GetValue(int iQuery) const override;

private:
    void AskForRange(const RMX::CPlaybackToDownloadPara_t& request);
    void DownloadRange(const RMX::CPlaybackToDownloadPara_t& request, const Vicore::CRecordRangeDlg& choice);
    void DownloadCloudFile(const OSS_DownLoad_Task_Info_t& file);

    CRecordDownloader m_downloader;
};

CDownloadPage::CDownloadPage(const PageContext_t& context, QWidget* parent)
    : CPage(context, parent), m_downloader(Facade())
{
    auto* pCancel = new WYGUI::WySubPushButton(tr("Cancel Downloads"));
    pCancel->setEnabled(false);
    connect(pCancel, &QAbstractButton::clicked, &m_downloader, &CRecordDownloader::CancelAll);
    connect(&m_downloader, &CRecordDownloader::SignalBusyChanged, pCancel, &QWidget::setEnabled);
    LayOutWithHeading(Vicore::CDownloadTaskManager::GetInstance().CreateTaskView(this), {pCancel});
}

QVariant CDownloadPage::GetValue(int iQuery) const
{
    return iQuery == Vicore::PluginValue::IsDownloadingRecords ? QVariant(m_downloader.IsBusy()) : QVariant();
}

void CDownloadPage::OnEvent(int iEvent, const QVariant& first, const QVariant&)
{
    switch (iEvent) {
    case Vicore::PluginEvent::DownloadPlayback:
        return AskForRange(first.value<RMX::CPlaybackToDownloadPara_t>());
    case Vicore::PluginEvent::DownloadByTime:
        for (const Time_DownLoad_Task_Info_t& task : first.value<QVector<Time_DownLoad_Task_Info_t>>())
            m_downloader.Start(task);
        return;
    case Vicore::PluginEvent::DownloadCloudFile:
        return DownloadCloudFile(first.value<OSS_DownLoad_Task_Info_t>());
    }
}

void CDownloadPage::AskForRange(const RMX::CPlaybackToDownloadPara_t& request)
{
    const Vicore::TimeSpan_t range{request.begin.toSecsSinceEpoch(), request.end.toSecsSinceEpoch()};
    auto* pDialog = new Vicore::CRecordRangeDlg(tr("Download Video"), range, this);
    pDialog->setAttribute(Qt::WA_DeleteOnClose);
    pDialog->OfferFile();
    connect(pDialog, &QDialog::accepted, this, [=] { DownloadRange(request, *pDialog); });
    pDialog->open();
}

void CDownloadPage::DownloadRange(const RMX::CPlaybackToDownloadPara_t& request, const Vicore::CRecordRangeDlg& choice)
{
    Time_DownLoad_Task_Info_t task;
    task.tBegin = choice.GetRange().tBegin;
    task.tEnd = choice.GetRange().tEnd;
    task.eFormat = DownloadFormatOf(choice.GetFormat());
    task.strFileName = choice.GetFileName().toStdString();
    task.eSource = request.bCentreRecords ? RecordSource_e::Centre : RecordSource_e::Device;
    for (int i = 0; i < request.channelIds.size(); ++i) {
        task.strChannelId = request.channelIds[i].toStdString();
        task.iSessionId = request.sessionIds.value(i, request.iSessionId);
        m_downloader.Start(task, true);
    }
}

void CDownloadPage::DownloadCloudFile(const OSS_DownLoad_Task_Info_t& file)
{
    Time_DownLoad_Task_Info_t task;
    task.strChannelId = file.strChannelId;
    task.iSessionId = file.iSessionId;
    task.tBegin = file.record.tBegin;
    task.tEnd = file.record.tEnd;
    task.vecRecords = {file.record};
    m_downloader.Start(task, false, file.strFolder);
}

MODULE_PAGE(CDownloadPage, "DownloadCenterWidget")

} // namespace
} // namespace Pages
