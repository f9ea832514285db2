/*
 * Names CPlaybackManager as the class that LOGICAL_PLUGIN makes available.
 */
#include "logic/playback/PlaybackManager.h"

LOGICAL_PLUGIN(Logic::CPlaybackManager)
