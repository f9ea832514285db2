#include "logic/localconfig/LocalConfig.h"

LOGICAL_PLUGIN(LocalConfigLogical::CLocalConfig)
