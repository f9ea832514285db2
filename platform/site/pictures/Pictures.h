#pragma once

#include "site/Module.h"

#include <QRectF>

namespace Site {

/// The pictures of events, persons and vehicles. None is stored: a picture is drawn from its name when it is asked
/// for. A name reads "<motif>-<label>[-<anything>]"; the label picks the colours and is the text of a number plate.
/// Motifs: scene, vehicle, bike, plate, underside, layer, person, face, door, fence (somebody at a fence line), and
/// ivs: a scene with analysis rules.
/// Any other is a picture that is missing.
class CPictures : public CModule
{
public:
    using CModule::CModule;

    /// Where the motif "scene" shows the number plate, in fractions of its size.
    static constexpr QRectF ScenePlate{0.44, 0.70, 0.12, 0.06};

    void AddRoutes(CListener& listener) override;

    /// Characters that do not belong in a name are dropped.
    static std::string FileName(const std::string& strName);
    std::string Url(const std::string& strName) const;
    /// The JPEG of a name, a file name or an address. Throws NotFound.
    static std::string Draw(const std::string& strName);
};

} // namespace Site
