/*
 * Loads the split layouts and writes the user's part back. Load fills the built-in layouts from
 * texts in the program first and then reads WndSplit.xml, so a missing file still leaves the
 * built-in ones in place. Custom layouts are checked and rebuilt on reading, whereas the built-in
 * and last-used records are taken as they stand. Saving writes the whole file anew from memory,
 * including the last-used records that Load picked up.
 */
#include "WindowModule/Split/WndSplitConfig.h"

#include "WindowModule/Split/BuiltInSplits.h"

#include "base/Log.h"
#include "base/Xml.h"
#include "facade/QCommon.h"

#include <QDir>
#include <QSaveFile>

#include <sstream>

namespace WindowModule {

namespace {

QString FilePath()
{
    return QDir(RMX::QCommon::GetLocalDataDirPath()).filePath("WndSplit.xml");
}

/// Null when the file cannot be read.
pugi::xml_node LoadRoot(pugi::xml_document& document)
{
    // The returned node is a handle into the caller's document, so the document has to outlive it.
    return korm::LoadXml(document, QFile::encodeName(FilePath()).toStdString()) ? document.child("WndSplit")
                                                                                : pugi::xml_node();
}

WndSplitLayout_t ReadSplit(pugi::xml_node split)
{
    // pugixml reads a missing node or attribute as 0 or false, so an empty handle gives a cleared
    // layout, and cells beyond the last child are cleared too.
    WndSplitLayout_t layout;
    layout.rows = split.attribute("row").as_int();
    layout.cols = split.attribute("col").as_int();
    layout.count = split.attribute("count").as_int();

    pugi::xml_node wnd = split.first_child();
    // Cells are matched to child nodes by position; the "id" attribute that WriteSplit adds is not
    // read.
    for (WndSplitCell_t& cell : layout.cells) {
        cell = {wnd.attribute("enable").as_bool(), wnd.attribute("combine").as_int(), wnd.attribute("x1").as_int(),
                wnd.attribute("y1").as_int(),      wnd.attribute("x2").as_int(),      wnd.attribute("y2").as_int()};
        wnd = wnd.next_sibling();
    }
    return layout;
}

std::vector<WndSplitLayout_t> ReadCustomSplitList(pugi::xml_node list)
{
    std::vector<WndSplitLayout_t> layouts;
    // The limit counts accepted layouts, so a malformed one does not use up a place. IsValid
    // checks the head cells alone; rebuilding through Make gives the other cells matching values
    // as well.
    for (const pugi::xml_node split : list.children("Split")) {
        const WndSplitLayout_t layout = ReadSplit(split);
        if (!layout.IsValid())
            KLOG_WARNING("Skipping a malformed layout in WndSplit.xml");
        else if (layouts.size() < CWndSplitConfig::MaxCustomSplits)
            layouts.push_back(WndSplitLayout_t::Make(layout.rows, layout.cols, layout.Windows()));
    }
    return layouts;
}

/// Up to as many Split children as there are records; the records beyond them stay cleared.
template <typename Layouts>
void ReadSplitList(pugi::xml_node list, Layouts& layouts)
{
    pugi::xml_node split = list.child("Split");
    for (WndSplitLayout_t& layout : layouts) {
        layout = split ? ReadSplit(split) : WndSplitLayout_t();
        split = split.next_sibling("Split");
    }
}

void WriteSplit(pugi::xml_node list, const WndSplitLayout_t& layout)
{
    pugi::xml_node split = list.append_child("Split");
    split.append_attribute("row") = layout.rows;
    split.append_attribute("col") = layout.cols;
    split.append_attribute("count") = layout.count;

    // Records read without a check can hold any row and column numbers. The 64-bit product cannot
    // overflow, and the limit keeps the index inside the cell array; a product of zero or less
    // writes no cells.
    const qint64 cellCount = std::min<qint64>(qint64(layout.rows) * layout.cols, MaxWndCount);
    for (int index = 0; index < cellCount; ++index) {
        const WndSplitCell_t& cell = layout.cells[index];
        pugi::xml_node wnd = split.append_child("Wnd");
        wnd.append_attribute("id") = index;
        wnd.append_attribute("enable") = cell.enable;
        wnd.append_attribute("combine") = cell.combine;
        wnd.append_attribute("x1") = cell.x1;
        wnd.append_attribute("y1") = cell.y1;
        wnd.append_attribute("x2") = cell.x2;
        wnd.append_attribute("y2") = cell.y2;
    }
}

} // namespace

CWndSplitConfig::CWndSplitConfig()
{
    Load();
}

bool CWndSplitConfig::Load()
{
    // Everything is reset up front, so each early return below leaves cleared records rather than
    // those of a previous load. The extra slot, index 11, belongs to the visual-track layout.
    m_normalSplits.assign(NormalSplitCounts.size() + 1, {});
    m_mainSplits.assign(MainSplitCount, {});
    m_customSplits.clear();
    m_lastThree = {};

    pugi::xml_document builtIn;
    const pugi::xml_node normalRoot =
        builtIn.load_string(BuiltInSplitText()) ? builtIn.child("WndSplit") : pugi::xml_node();
    if (!normalRoot.child("NormalSplit"))
        return false;
    // Read into a vector of exactly the eleven counted layouts, because ReadSplitList fills every
    // record it is given and would otherwise also write the visual-track slot.
    std::vector<WndSplitLayout_t> normal(NormalSplitCounts.size());
    ReadSplitList(normalRoot.child("NormalSplit"), normal);
    std::copy(normal.begin(), normal.end(), m_normalSplits.begin());
    // The nodes are named MainSplit_0 to MainSplit_4. A missing one reads as a cleared layout and
    // does not fail the load.
    for (size_t k = 0; k < m_mainSplits.size(); ++k)
        m_mainSplits[k] = ReadSplit(normalRoot.child(("MainSplit_" + std::to_string(k)).c_str()).child("Split"));

    pugi::xml_document track;
    const pugi::xml_node trackRoot =
        track.load_string(VisualTrackSplitText()) ? track.child("WndSplit") : pugi::xml_node();
    if (!trackRoot.child("VisualTrackSplit"))
        return false;
    m_normalSplits[VisualTrackSplitId] = ReadSplit(trackRoot.child("VisualTrackSplit").child("Split"));

    pugi::xml_document document;
    const pugi::xml_node root = LoadRoot(document);
    // A file without a CustomSplit node counts as not read, and its last-used records are then
    // skipped too.
    if (!root.child("CustomSplit"))
        return false;

    m_customSplits = ReadCustomSplitList(root.child("CustomSplit"));
    m_lastThree.count = root.child("RMLastThree").attribute("count").as_int();
    ReadSplitList(root.child("RMLastThree"), m_lastThree.layouts);
    return true;
}

bool CWndSplitConfig::ReloadCustomSplit()
{
    pugi::xml_document document;
    const pugi::xml_node root = LoadRoot(document);
    // An unreadable file keeps the current list, but a root without CustomSplit empties it. The
    // last-used records are left alone in both cases.
    if (!root)
        return false;
    m_customSplits = ReadCustomSplitList(root.child("CustomSplit"));
    return true;
}

bool CWndSplitConfig::SaveCustomSplit() const
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";

    pugi::xml_node root = document.append_child("WndSplit");
    const pugi::xml_node custom = root.append_child("CustomSplit");
    for (const WndSplitLayout_t& layout : m_customSplits)
        WriteSplit(custom, layout);
    // The file is replaced as a whole, so these records must be written along with the custom
    // layouts or they would be lost.
    pugi::xml_node lastThree = root.append_child("RMLastThree");
    lastThree.append_attribute("count") = m_lastThree.count;
    for (const WndSplitLayout_t& layout : m_lastThree.layouts)
        WriteSplit(lastThree, layout);

    std::ostringstream text;
    document.save(text);
    // QSaveFile writes to a temporary file and replaces the real one in commit(), so a failed
    // write leaves the previous file intact.
    QSaveFile file(FilePath());
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray::fromStdString(text.str())) >= 0 && file.commit();
}

WndSplitLayout_t* CWndSplitConfig::GetNormalSplit(int id)
{
    // The pointer leads into the store's own vector: changes made through it alter the store until
    // the next Load overwrites the record.
    return id >= 0 && id < int(m_normalSplits.size()) ? &m_normalSplits[id] : nullptr;
}

} // namespace WindowModule
