#include "facade/WatermarkInfo.h"

#include "api/user/LoginManager.h"
#include "facade/InterfaceSetManager.h"

namespace Vicore {
namespace {

UserLogical::WatermarkInfo ServerWatermark(const CInterfaceSetManager* pFacade, int iSessionId)
{
    const auto pLogin = GetLoginManager(pFacade, iSessionId);
    return pLogin ? pLogin->GetWatermarkInfo() : UserLogical::WatermarkInfo();
}

VideoLogical::Watermark_t VideoWatermark(bool bEnabled, const std::string& strText)
{
    VideoLogical::Watermark_t watermark;
    watermark.bEnabled = watermark.bTiled = bEnabled;
    watermark.strText = strText;
    return watermark;
}

} // namespace

CWatermarkInfo& CWatermarkInfo::Instance()
{
    return WYGUI::WySingleton<CWatermarkInfo>::Instance();
}

WYGUI::WyWaterMarkManager::WaterMarkData CWatermarkInfo::GetClientWaterMarkInfo() const
{
    const UserLogical::WatermarkInfo info = ServerWatermark(m_pFacade, -1);
    WYGUI::WyWaterMarkManager::WaterMarkData data;
    data.bEnable = info.bClient;
    data.strText = QString::fromStdString(info.strText);
    return data;
}

VideoLogical::Watermark_t CWatermarkInfo::GetPreviewWatermarkInfo(int iSessionId) const
{
    const UserLogical::WatermarkInfo info = ServerWatermark(m_pFacade, iSessionId);
    return VideoWatermark(info.bPreview, info.strText);
}

VideoLogical::Watermark_t CWatermarkInfo::GetPlaybackWatermarkInfo(int iSessionId) const
{
    const UserLogical::WatermarkInfo info = ServerWatermark(m_pFacade, iSessionId);
    return VideoWatermark(info.bPlayback, info.strText);
}

} // namespace Vicore
