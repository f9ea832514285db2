#pragma once

#include <string>

namespace GroupLogical {

/// A map of a site, on which its channels are placed.
struct MapInfo_t
{
    std::string strId;
    std::string strName;
    std::string strImage; ///< the picture's file name, beside the map page
};

} // namespace GroupLogical
