#include "logic/preview/PreviewManager.h"

LOGICAL_PLUGIN(Logic::CPreviewManager)
