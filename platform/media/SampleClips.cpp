/*
 * Builds the path of a sample clip from the application's own folder, whatever the working
 * directory.
 */
#include "media/SampleClips.h"

#include "media/scenes/Scene.h"

#include <QCoreApplication>

namespace Media {

std::string ClipPath(const Scene_t& scene, int stream)
{
    return QCoreApplication::applicationDirPath().toStdString() + "/SampleVideo/" + ClipFileName(scene, stream);
}

} // namespace Media
