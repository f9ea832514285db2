// A call of a web page's script: an operation and its JSON data, read as the bridge's receivers read them. The first
// byte chooses the operation.

#include "FuzzSupport.h"

#include "facade/JsonAnalyse.h"
#include "facade/web/WebControl.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::StartApplication<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string strJson(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 6) {
    case 0: {
        std::vector<RMX::EMapRequestDevStatus> requests;
        RMX::CJsonAnalyse::parseEMapRequestDevStatusPar(strJson, requests);
        break;
    }
    case 1: {
        std::vector<RMX::EMapOpenVideo> videos;
        RMX::CJsonAnalyse::parseEMapOpenVideoPar(strJson, videos, 16);
        break;
    }
    case 2: {
        RMX::MouseClickEvent click;
        RMX::CJsonAnalyse::parseMouseClickEvent(strJson, click);
        break;
    }
    case 3: {
        RMX::OperateIPSpeakerTalk request;
        RMX::CJsonAnalyse::parseOperateIPSpeakerTalk(strJson, request);
        break;
    }
    case 4: {
        RMX::OpenVoiceIntercom request;
        RMX::CJsonAnalyse::parseOpenVoiceIntercom(strJson, request);
        break;
    }
    default: {
        // An answer that goes back to the page: only one JSON value may pass.
        Vicore::CWebControl control;
        control.CallPage("answer", QString::fromStdString(strJson));
        break;
    }
    }
    return 0;
}
