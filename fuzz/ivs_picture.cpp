// The snapshot file of a video-analysis event: it is read, and its rules are drawn into it as the detail view does.

#include "FuzzSupport.h"

#include "MonitorUI/UI/EventInfoView/Private/QIvsPicRuleDrawer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::StartApplication<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString strFile = Fuzz::DataDir() + "/event.jpg";
    if (!Fuzz::WriteFile(strFile, data, size))
        return 0;
    MonitorUI::QIvsPicRuleDrawer drawer;
    if (!drawer.DecodeIvsPic(strFile))
        return 0;
    drawer.SaveJpeg(Fuzz::DataDir() + "/plain.jpg");
    drawer.DrawIvsPictureBySdk(strFile, 0);
    return 0;
}
