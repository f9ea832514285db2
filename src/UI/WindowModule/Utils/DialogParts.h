#pragma once

#include <QMargins>
#include <QString>

class QLayout;
class QWidget;

// What the tool dialogs of a window share.
namespace WindowModule {

inline constexpr QMargins ToolDialogMargins(32, 20, 32, 20);
/// Where a tool dialog finds the style sheet named after it, when the skin has one.
inline constexpr auto ToolDialogSkinFolder = "viewcore/VideoDialog";
/// For texts that the server stores and its pages show.
inline constexpr auto NoAngleBracketsPattern = "^[^<>]*$";

/// A field under its caption; the caption is named szCaptionName when one is given.
QLayout* CaptionedField(const QString& strCaption, QWidget* pField, bool bRequired = false,
                        const char* szCaptionName = nullptr);

} // namespace WindowModule
