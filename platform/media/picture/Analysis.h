#pragma once

#include "media/picture/PictureSettings.h"

class QImage;
class QTransform;

namespace Media {

/// Whether DrawAnalysis has anything to do.
bool WantsAnalysis(const PictureSettings_t& settings);

/// Draws what a camera's analysis reports: its rules, and its targets with their boxes, trails and counts.
void DrawAnalysis(QImage& image, const PictureSettings_t& settings, const QTransform& sceneToImage, Ms time);

} // namespace Media
