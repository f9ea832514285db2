#include "logic/Plugin.h"
#include "logic/talk/AudioTalkManager.h"

LOGICAL_PLUGIN(AudioTalkLogical::CAudioTalkManager)
