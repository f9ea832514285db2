#include "pages/frame/PagePlugin.h"

extern "C" WyPluginAPI::IClientUIPluginAPI* CreateUIPlugin()
{
    return new Pages::CPagePlugin;
}
