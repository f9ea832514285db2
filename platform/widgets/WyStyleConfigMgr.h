#pragma once

#include "widgets/WySingleton.h"

#include <QColor>
#include <QHash>
#include <QMap>
#include <QStringList>

#include <mutex>

class QPalette;

namespace WYGUI {

struct StyleConfigInfo_t
{
    bool bAnimateMenus = false;
    /// Gives the application the skin's palette, for widgets that no style sheet reaches.
    bool bSkinPalette = false;
};

/// The skin's named colours (resources/skin/palette.ini) and the display formats of dates and times.
class WyStyleConfigMgr : public WySingleton<WyStyleConfigMgr>
{
public:
    WyStyleConfigMgr();

    void Init(const StyleConfigInfo_t& info);
    void ReloadPalette();

    // Colours and sizes. An unknown name is logged and gives an invalid colour.
    QColor GetColor(const QString& name) const;
    QString GetColorStr(const QString& name) const;
    QPalette GetPalette() const;
    int GetFontBodySizeM() const;
    QColor GetNeutralBg2Normal() const { return GetColor("neutral-bg-2-normal"); }
    QColor GetNeutralBg2Hover() const { return GetColor("neutral-bg-2-hover"); }
    QColor GetNeutralBg2Active() const { return GetColor("neutral-bg-2-active"); }
    QColor GetNeutralStroke1Normal() const { return GetColor("neutral-stroke-1-normal"); }
    QColor GetNeutralStroke2Normal() const { return GetColor("neutral-stroke-2-normal"); }
    QColor GetBrandStroke2SelectedSS() const { return GetColor("brand-stroke-2-selected"); }

    // Formats, as QDateTime::toString takes them
    void SetDateFormat(const QString& format);
    void SetTimeFormat(const QString& format);
    QString GetDateTimeFormat() const;

private:
    mutable std::mutex m_mutex;
    QHash<QString, QString> m_values;
    QString m_strDateFormat = "yyyy-MM-dd";
    QString m_strTimeFormat = "HH:mm:ss";
};

/// Short for WyStyleConfigMgr::Instance().GetColor(name).
QColor SkinColor(const QString& name);

enum class ImageTone_e { OnFill = 1, Accent = 2, Main = 3, Sub = 4 };
/// Also the position of a state's colour in the lists of GetBackgroundImageColorMap.
enum class ImageState_e { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

/// The colour names of an icon in each of its states.
const QMap<ImageTone_e, QStringList>& GetBackgroundImageColorMap();
QColor GetImageColor(ImageTone_e tone, ImageState_e state);

} // namespace WYGUI
