// fisheye.dat or displayrect.dat, the two files of how each channel was last looked at; FUZZ_FISHEYE_FILE chooses.
// The file is read for some channels, then updated, as the views do.

#include "FuzzSupport.h"

#include "WindowModule/Control/Video/ViewFiles.h"

#include <QStringList>

using namespace WindowModule;

namespace {

/// The ids that the file itself names, so that the readers find entries, and one that it may not.
QStringList ChannelIds(const QString& strText)
{
    QStringList ids{"a"};
    for (const QString& record : strText.left(512).split(';').mid(0, 4))
        ids << record.section('-', 0, 0);
    for (const QString& attribute : strText.split("id=\"").mid(1, 4))
        ids << attribute.section('"', 0, 0);
    ids.removeDuplicates();
    return ids;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::StartApplication<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr bool bFisheye = FUZZ_FISHEYE_FILE;
    const QString strFile = Fuzz::DataDir() + (bFisheye ? "/fisheye.dat" : "/displayrect.dat");
    if (!Fuzz::WriteFile(strFile, data, size))
        return 0;

    const QStringList ids = ChannelIds(Fuzz::FromBytes(data, size));
    if constexpr (bFisheye) {
        for (const QString& strId : ids) {
            LoadFisheyeFile(strId);
            LoadFisheyeCalibration(strId);
        }
        SaveCircleInfo(ids.last(), {1, 2, 3, 4, 5});
        UpdateFisheyeFile({ids.last(),
                           {Common::FISH_MOUNT_MODE::Wall, Common::FISH_SHOWMODES_BASE::FourViews},
                           {10, 20, 300, 4, 3},
                           {640, 480},
                           {{1, 2, 3}}});
        LoadFisheyeFile(ids.last());
    } else {
        for (const QString& strId : ids)
            LoadDisplayRectFile(strId);
        SaveDisplayRectFile(ids.last(), {2, QRect(1, 2, 30, 40), {640, 480}});
        LoadDisplayRectFile(ids.last());
    }
    return 0;
}
