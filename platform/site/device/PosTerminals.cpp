#include "site/device/PosTerminals.h"

#include "api/device/PosFunction.h"

namespace Site {

SITE_MODULE(CPosTerminals, "pos")

using namespace DeviceFuncLogical;

namespace {

const std::pair<const char*, std::string PosEventRecord_t::*> LineFields[] = {
    {"code", &PosEventRecord_t::strEventCode},        {"item", &PosEventRecord_t::strItemName},
    {"quantity", &PosEventRecord_t::strQuantity},     {"price", &PosEventRecord_t::strUnitPrice},
    {"amount", &PosEventRecord_t::strAmount},         {"discount", &PosEventRecord_t::strDiscount},
    {"coupon", &PosEventRecord_t::strCouponCode},     {"cashier", &PosEventRecord_t::strCashier},
    {"receipt", &PosEventRecord_t::strReceiptNumber}, {"card", &PosEventRecord_t::strCardNumber},
    {"payment", &PosEventRecord_t::strPaymentType},   {"reason", &PosEventRecord_t::strReason},
    {"member", &PosEventRecord_t::strMemberNumber},   {"tax", &PosEventRecord_t::strTaxRate},
    {"drawer", &PosEventRecord_t::strDrawer},         {"manager", &PosEventRecord_t::strManager},
    {"comment", &PosEventRecord_t::strComment},
};

} // namespace

void CPosTerminals::AddCommands(CCommands& commands)
{
    commands.Add({"receipt [NAME] [--channel CHANNEL]", "Make a till print a sample receipt",
                  [this](const CArguments& arguments) { return PrintReceipt(arguments); }, Command_t::RunningSite});
}

std::map<int, std::string> CPosTerminals::EventNames() const
{
    std::map<int, std::string> names;
    for (const auto& [code, name] : All("posEvent"))
        names[std::stoi(code)] = name.asString();
    return names;
}

std::string CPosTerminals::PrintReceipt(const CArguments& arguments) const
{
    const auto till = ChannelOption(arguments, OfKind(GroupLogical::ChannelKind_e::Pos));
    IPosObserver::Param notice{PosNotice_e::Receipt, -1, till.strId, till.strName, {}};

    // One notice for each line: the overlay gives every notice one row.
    for (const Json::Value& line : Get("receipt", arguments.Text("NAME", "sale"))) {
        PosEventRecord_t record;
        for (const auto& [name, field] : LineFields)
            record.*field = line[name].asString();
        record.strEventTime = std::to_string(CurrentTime());
        record.strPosChannelId = till.strId;
        notice.vecRecords = {record};
        GetSite().Publish(notice);
    }
    return {};
}

} // namespace Site
