/*
 * Stores and reloads the fisheye view, the calibrated circle and the digital zoom of each channel
 * in two data files. Every save reads the whole file, changes one channel's part and writes
 * everything back, so that the other channels survive. CFisheyeFile does this for fisheye.dat,
 * whose text records and XML part are joined by a separator; SaveCircleInfo edits the XML part
 * directly and copies the records as they are. Zoom entries are grouped by user name first and
 * then by channel. Loaders return nothing when there is no usable entry.
 */
#include "WindowModule/Control/Video/ViewFiles.h"

#include "base/File.h"
#include "base/Log.h"
#include "base/Xml.h"
#include "facade/GlobalInfo.h"
#include "facade/QCommon.h"

#include <QStringList>

#include <cstring>
#include <sstream>

namespace WindowModule {

using VideoLogical::FisheyeCircle_t;
using VideoLogical::FisheyeEptz_t;

namespace {

constexpr auto FisheyeFileName = "fisheye.dat";
constexpr auto DisplayRectFileName = "displayrect.dat";
constexpr auto PartSeparator = "\n##\n";
// Written when an element is created; lookups go by the id attribute and not by this name.
constexpr auto ChannelElement = "Channle";

// Positions within a record, whose ten fields are joined by '-'. UpdateFisheyeFile fills them in
// this same order, so a change here needs one there, and files already written would be misread.
enum RecordField_e { Id, Mount, Show, WidthRatio, HeightRatio, CentreX, CentreY, Radius, Width, Height, FieldCount };

// Saving and loading both walk this table, so a pane value added here is written and read back
// without further code.
constexpr std::pair<const char*, int FisheyeEptz_t::*> EptzAttributes[] = {
    {"cmd", &FisheyeEptz_t::iCmd},   {"winid", &FisheyeEptz_t::iWinId}, {"arg1", &FisheyeEptz_t::iArg1},
    {"arg2", &FisheyeEptz_t::iArg2}, {"arg3", &FisheyeEptz_t::iArg3},   {"arg4", &FisheyeEptz_t::iArg4},
    {"arg5", &FisheyeEptz_t::iArg5}, {"arg6", &FisheyeEptz_t::iArg6},
};

std::string DataFilePath(const char* szName)
{
    return RMX::QCommon::GetLocalDataDirPath().toStdString() + '/' + szName;
}

std::string ReadDataFile(const char* szName)
{
    // A missing or unreadable file counts as empty text, which the callers treat as a file with no
    // entries.
    return Common::ReadFile(DataFilePath(szName)).value_or(std::string());
}

bool WriteDataFile(const char* szName, const std::string& strHead, const pugi::xml_document& document)
{
    std::ostringstream text;
    text << strHead;
    document.print(text, "\t");
    const bool bWritten = Common::WriteFileAtomically(DataFilePath(szName), text.str());
    if (!bWritten)
        KLOG_ERROR("Failed to write %s", szName);
    return bWritten;
}

pugi::xml_node ChildWithId(const pugi::xml_node& parent, const QString& strId)
{
    // A null parent simply yields a null node in pugixml, so lookups can be chained without checks
    // in between.
    return parent.find_child_by_attribute("id", qUtf8Printable(strId));
}

pugi::xml_node EnsureChildWithId(pugi::xml_node parent, const char* szName, const QString& strId)
{
    pugi::xml_node child = ChildWithId(parent, strId);
    if (!child) {
        child = parent.append_child(szName);
        child.append_attribute("id") = qUtf8Printable(strId);
    }
    return child;
}

// Drops the old child with its contents and appends a fresh one. Siblings with other names stay,
// which is how a calibrated circle outlives a new set of panes.
pugi::xml_node ReplaceChild(pugi::xml_node parent, const char* szName,
                            std::initializer_list<std::pair<const char*, qint64>> attributes = {})
{
    parent.remove_child(szName);
    pugi::xml_node child = parent.append_child(szName);
    for (const auto& [szAttribute, value] : attributes)
        child.append_attribute(szAttribute) = value;
    return child;
}

/// The two parts of fisheye.dat.
class CFisheyeFile
{
public:
    CFisheyeFile()
    {
        // Without a separator there is just one part. parts.value(1) then gives an empty string
        // instead of reading past the end, the parse fails, and m_bParsed stays false.
        const QStringList parts = QString::fromStdString(ReadDataFile(FisheyeFileName)).split(PartSeparator);
        m_records = parts.first().split(';');
        m_bParsed = bool(m_document.load_string(qUtf8Printable(parts.value(1))));
    }

    bool Save() const
    {
        // Both parts go out in one write, so the records and the panes on disk come from the same
        // save.
        return WriteDataFile(FisheyeFileName, m_records.join(';').toStdString() + PartSeparator, m_document);
    }

    QStringList Fields(const QString& strChannelId) const
    {
        const int iIndex = IndexOf(strChannelId);
        return iIndex < 0 ? QStringList() : m_records[iIndex].split('-');
    }

    void SetFields(const QStringList& fields)
    {
        // An existing record is replaced in place, and a new channel is added at the end.
        if (const int iIndex = IndexOf(fields[Id]); iIndex >= 0)
            m_records[iIndex] = fields.join('-');
        else
            m_records << fields.join('-');
    }

    /// Only a document that reads whole tells what its channels hold.
    pugi::xml_node Channel(const QString& strChannelId) const
    {
        return m_bParsed ? ChildWithId(m_document.child("Fisheye"), strChannelId) : pugi::xml_node();
    }

    pugi::xml_node EnsureChannel(const QString& strChannelId)
    {
        // What the parser kept of a damaged document is written back, the channels it names included, so that a
        // save for one of them replaces its panes rather than leaving a second element that no reader finds.
        const pugi::xml_node root = m_document.child("Fisheye");
        return EnsureChildWithId(root ? root : m_document.append_child("Fisheye"), ChannelElement, strChannelId);
    }

private:
    int IndexOf(const QString& strChannelId) const
    {
        for (int i = 0; i < m_records.size(); ++i) {
            const QStringList fields = m_records[i].split('-');
            // A record with another number of fields never matches, but it remains in the list and
            // is written back unchanged.
            if (fields.size() == FieldCount && fields[Id] == strChannelId)
                return i;
        }
        return -1;
    }

    QStringList m_records;
    pugi::xml_document m_document;
    bool m_bParsed = false;
};

QString UserKey()
{
    std::string strId;
    std::string strName;
    // Zoom entries are filed under the user's name; the id is fetched only because the call
    // delivers both.
    Vicore::CGlobalInfo::Instance().GetUserIdName(strId, strName);
    return QString::fromStdString(strName);
}

} // namespace

void UpdateFisheyeFile(const FisheyeRecord_t& record)
{
    const FisheyeCircle_t& circle = record.circle;
    QStringList fields{record.strChannelId};
    for (const qint64 value : std::initializer_list<qint64>{
             int(record.mode.eMount), int(record.mode.eShow), circle.uWidthRatio, circle.uHeightRatio, circle.uCentreX,
             circle.uCentreY, circle.uRadius, record.pictureSize.width(), record.pictureSize.height()})
        fields << QString::number(value);

    CFisheyeFile file;
    file.SetFields(fields);
    // Only the panes are replaced. The circleInfo element of the same channel is kept.
    pugi::xml_node panes = ReplaceChild(file.EnsureChannel(record.strChannelId), "eptz");
    for (const FisheyeEptz_t& entry : record.vecEptz) {
        pugi::xml_node pane = panes.append_child("wnd");
        for (const auto& [szName, pField] : EptzAttributes)
            pane.append_attribute(szName) = entry.*pField;
    }
    file.Save();
}

std::optional<FisheyeRecord_t> LoadFisheyeFile(const QString& strChannelId)
{
    const CFisheyeFile file;
    const QStringList fields = file.Fields(strChannelId);
    // Switching dewarping off leaves a record behind, and a mount or show value of 0 marks it as
    // no longer in use. Text that is not a number also reads as 0 and ends here.
    if (fields.isEmpty() || fields[Mount].toInt() == 0 || fields[Show].toInt() == 0)
        return std::nullopt;

    FisheyeRecord_t record;
    record.strChannelId = strChannelId;
    record.mode = {Common::FISH_MOUNT_MODE(fields[Mount].toInt()), Common::FISH_SHOWMODES_BASE(fields[Show].toInt())};
    // The circle is filled by position, with centre and radius ahead of the ratios, while the
    // record stores the ratios first.
    record.circle = {fields[CentreX].toUShort(), fields[CentreY].toUShort(), fields[Radius].toUShort(),
                     fields[WidthRatio].toUInt(), fields[HeightRatio].toUInt()};
    record.pictureSize = {fields[Width].toInt(), fields[Height].toInt()};
    // If the XML part was damaged, Channel returns a null node and the loop does not run, so the
    // mode and circle still load, with no panes. A missing attribute reads as 0.
    for (const pugi::xml_node& pane : file.Channel(strChannelId).child("eptz").children()) {
        FisheyeEptz_t& entry = record.vecEptz.emplace_back();
        for (const auto& [szName, pField] : EptzAttributes)
            entry.*pField = pane.attribute(szName).as_int();
    }
    return record;
}

bool SaveCircleInfo(const QString& strChannelId, const FisheyeCircle_t& circle)
{
    // Only into the entry that the channel's fisheye view made; a file that cannot be read is left as it is, since
    // writing it anew would lose the other channels.
    const std::string strText = ReadDataFile(FisheyeFileName);
    // The records are kept as raw text. With the separator found at offset 120, the XML starts at
    // 124, and the first 124 characters are written back as they were.
    const std::size_t uSeparator = strText.find(PartSeparator);
    if (uSeparator == std::string::npos)
        return false;

    pugi::xml_document document;
    if (!document.load_string(strText.c_str() + uSeparator + std::strlen(PartSeparator)))
        return false;
    pugi::xml_node channel = ChildWithId(document.child("Fisheye"), strChannelId);
    if (!channel)
        return false;

    pugi::xml_node element = channel.child("circleInfo");
    if (!element)
        element = channel.append_child("circleInfo");
    // Overwrites an attribute that exists and appends one that does not, so repeated calibration
    // leaves no duplicates.
    const auto set = [&element](const char* szName, auto value) {
        pugi::xml_attribute attribute = element.attribute(szName);
        (attribute ? attribute : element.append_attribute(szName)) = value;
    };
    set("x", int(circle.uCentreX));
    set("y", int(circle.uCentreY));
    set("r", int(circle.uRadius));
    set("width", unsigned(circle.uWidthRatio));
    set("height", unsigned(circle.uHeightRatio));
    return WriteDataFile(FisheyeFileName, strText.substr(0, uSeparator + std::strlen(PartSeparator)), document);
}

std::optional<FisheyeCircle_t> LoadFisheyeCalibration(const QString& strChannelId)
{
    const CFisheyeFile file;
    const pugi::xml_node circle = file.Channel(strChannelId).child("circleInfo");
    // An element without values marks no circle.
    if (!circle.first_attribute() && !circle.first_child())
        return std::nullopt;
    // An attribute that is missing reads as 0.
    const auto value = [&circle](const char* szName) { return circle.attribute(szName).as_uint(); };
    return FisheyeCircle_t{uint16_t(value("x")), uint16_t(value("y")), uint16_t(value("r")), value("width"),
                           value("height")};
}

void SaveDisplayRectFile(const QString& strChannelId, const DisplayRect_t& zoom)
{
    if (strChannelId.isEmpty())
        return;

    pugi::xml_document document;
    // The parse result is ignored on purpose of starting anew: with no file yet, the document is
    // empty and the elements are created below.
    document.load_string(ReadDataFile(DisplayRectFileName).c_str());
    const pugi::xml_node user = EnsureChildWithId(document, "displayrect", UserKey());
    // The old wnd element is replaced, so a channel holds one zoom per user, the latest.
    ReplaceChild(EnsureChildWithId(user, ChannelElement, strChannelId), "wnd",
                 {{"Left", zoom.rect.left()},
                  {"Top", zoom.rect.top()},
                  {"Right", zoom.rect.right()},
                  {"Bottom", zoom.rect.bottom()},
                  {"Curlevel", zoom.iLevel},
                  {"PicWidth", zoom.pictureSize.width()},
                  {"PicHeight", zoom.pictureSize.height()}});
    WriteDataFile(DisplayRectFileName, {}, document);
}

std::optional<DisplayRect_t> LoadDisplayRectFile(const QString& strChannelId)
{
    pugi::xml_document document;
    if (!document.load_string(ReadDataFile(DisplayRectFileName).c_str()))
        return std::nullopt;

    // An unknown user gives a null node without children, and the function falls through to
    // nullopt.
    for (const pugi::xml_node& channel : ChildWithId(document, UserKey()).children()) {
        const pugi::xml_node wnd = channel.child("wnd");
        if (!wnd || strChannelId != channel.attribute("id").value())
            continue;
        const auto value = [&wnd](const char* szName) { return wnd.attribute(szName).as_int(); };
        // Both corners are stored and the rectangle is rebuilt from them, which suits QRect, whose
        // right edge is left + width - 1: left 10 and width 100 are stored as 10 and 109 and give
        // width 100 again.
        return DisplayRect_t{value("Curlevel"),
                             QRect(QPoint(value("Left"), value("Top")), QPoint(value("Right"), value("Bottom"))),
                             {value("PicWidth"), value("PicHeight")}};
    }
    return std::nullopt;
}

} // namespace WindowModule
