#pragma once

#include "api/video/VideoRecords.h"
#include "widgets/WyWaterMarkManager.h"

namespace Vicore {

class CInterfaceSetManager;

/// The watermarks that the server asks for, in the forms in which windows and play objects take them.
class CWatermarkInfo
{
public:
    static CWatermarkInfo& Instance();

    void Init(CInterfaceSetManager* pFacade) { m_pFacade = pFacade; }
    void Uninit() { m_pFacade = nullptr; }

    WYGUI::WyWaterMarkManager::WaterMarkData GetClientWaterMarkInfo() const;
    VideoLogical::Watermark_t GetPreviewWatermarkInfo(int iSessionId = -1) const;
    VideoLogical::Watermark_t GetPlaybackWatermarkInfo(int iSessionId = -1) const;

private:
    CInterfaceSetManager* m_pFacade = nullptr;
};

} // namespace Vicore
