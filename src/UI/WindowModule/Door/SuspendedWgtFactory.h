#pragma once

#include "widgets/WySingleton.h"

#include <QObject>

class QWidget;

namespace WindowModule {

class CCapturePicWgt;

/// Makes the captured-picture covers that appear over windows.
class CSuspendedWgtFactory : public QObject, public WYGUI::WySingleton<CSuspendedWgtFactory>
{
    Q_OBJECT

public:
    /// The door card for a door window, the bare picture for every other kind. The caller owns the widget.
    CCapturePicWgt* CreateSuspendedWidget(QWidget* pParent, int iWndKind, bool bToolWindow) const;

private:
    friend class WYGUI::WySingleton<CSuspendedWgtFactory>;
    CSuspendedWgtFactory() = default;
};

} // namespace WindowModule
