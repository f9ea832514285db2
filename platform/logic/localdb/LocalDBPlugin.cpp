#include "logic/Plugin.h"
#include "logic/localdb/LocalDBManager.h"

LOGICAL_PLUGIN(Logic::CLocalDBManager)
