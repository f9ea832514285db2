#pragma once

#include "api/device/PosFunction.h"
#include "api/device/TargetFunction.h"
#include "logic/DeviceService.h"

// The services that mostly pass on what devices report.
namespace DeviceFuncLogical {

class CPosService : public Logic::CDeviceService<IPosFunction>
{
public:
    using CDeviceService::CDeviceService;

    void Start() override;

    std::vector<std::string> GetLinkChannels(const std::string& strPosChannelId) override;
    std::map<int, std::string> GetPosEventNames() override;

private:
    bool Admit(Param& notice) override { return AdmitForChannel(notice); }
    void ReportLinks(Site::CSite& site, const std::string& strDeviceId);
};

class CTargetService : public Logic::CDeviceService<ITargetFunction>
{
public:
    using CDeviceService::CDeviceService;

    int StartTargetSearch(const TargetSearchRequest_t& stuRequest, int iSessionId) override;
    std::vector<TargetSearchResult_t> GetTargetSearchResult(int iSequence) const override;

private:
    bool Admit(Param& notice) override;

    Logic::CAnswers<std::vector<TargetSearchResult_t>> m_results;
};

class CFaceService : public Logic::CDeviceService<IFaceFunction>
{
public:
    using CDeviceService::CDeviceService;

private:
    bool Admit(Param& notice) override { return AdmitForChannel(notice.stuFace); }
};

} // namespace DeviceFuncLogical
