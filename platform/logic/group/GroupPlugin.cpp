#include "logic/Plugin.h"
#include "logic/group/Group.h"

LOGICAL_PLUGIN(Logic::CGroupManager)
