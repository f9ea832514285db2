/*
 * Registers the user manager class as a plugin through the LOGICAL_PLUGIN macro.
 */
#include "logic/user/UserManager.h"

LOGICAL_PLUGIN(UserLogical::CUserManager)
