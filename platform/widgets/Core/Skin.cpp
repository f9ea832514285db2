/*
 * Mounts a skin's resource file and serves pictures and style sheets from it. The default skin is
 * mounted when the application object is created; SetSkinVersion() swaps it later and drops the
 * palette and pixmaps that came from the old one. Pictures go through a cache keyed by path, size,
 * screen ratio and tint. A missing file is logged once per path, and the caller gets an empty
 * result or false. One mutex guards the state shared by these functions.
 */
#include "widgets/Skin.h"

#include "base/Log.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyStyle.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QSet>
#include <QSvgRenderer>
#include <QStyle>
#include <QWidget>

#include <mutex>

namespace {

struct SkinState_t
{
    std::mutex mutex;
    QString version = WYGUI::DefaultSkinVersion;
    QString mountedFile;
    QSet<QString> reportedPaths;
};

SkinState_t& State()
{
    static SkinState_t state;
    return state;
}

void ReportMissing(const QString& path)
{
    {
        // The lock ends before WriteLog(), whose callback may call back into this code; the mutex
        // is not recursive.
        const std::lock_guard lock(State().mutex);
        if (State().reportedPaths.contains(path))
            return;
        State().reportedPaths.insert(path);
    }
    WYGUI::WriteLog(korm::LogError, QStringLiteral("%1: %2").arg(RMX::MissingSkinFileText, path));
}

// Returns true only if another file was mounted, which tells SetSkinVersion() to refresh what it
// cached. Asking for the mounted file again, a name with a slash, or a file that cannot be
// registered gives false and leaves the present skin in place.
bool Mount(const QString& version)
{
    const QString file = QStringLiteral("%1/Skin/%2.rcc").arg(QCoreApplication::applicationDirPath(), version);
    const std::lock_guard lock(State().mutex);
    if (file == State().mountedFile)
        return false;
    if (version.contains('/') || !QResource::registerResource(file))
        return false;
    // The old file goes only after the new one is registered, so a failure never leaves the
    // program without a skin.
    if (!State().mountedFile.isEmpty())
        QResource::unregisterResource(State().mountedFile);
    State().mountedFile = file;
    return true;
}

// Style sheets name pictures by resource path, so the skin has to be there before anyone asks this library.
void MountDefaultSkin()
{
    Mount(WYGUI::DefaultSkinVersion);
}

QPixmap RenderSvg(QByteArray svg, const QSize& size, const QColor& tint, qreal ratio)
{
    // Tinting replaces the text of the normal icon colour in the SVG source. The match is
    // case-sensitive and name() gives lower-case #rrggbb, so colours written otherwise keep their
    // own.
    if (tint.isValid())
        svg.replace(WYGUI::SkinColor("icon-normal").name().toLatin1(), tint.name().toLatin1());
    QSvgRenderer renderer(svg);
    const QSize natural = renderer.defaultSize();
    // A drawing of 24x24 asked for at 16x16 with ratio 2 is rendered into 32x32 pixels and, once
    // the ratio is set below, still measures 16x16 in layouts.
    QPixmap pixmap((size.isValid() ? natural.scaled(size, Qt::KeepAspectRatio) : natural) * ratio);
    if (!renderer.isValid() || pixmap.isNull())
        return {};

    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap LoadPixmap(const QString& path, const QSize& size, const QColor& tint, qreal ratio)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportMissing(path);
        return {};
    }
    if (path.endsWith(".svg"))
        return RenderSvg(file.readAll(), size, tint, ratio);

    QPixmap pixmap;
    // Raster pictures ignore the tint, and without a requested size they come back unscaled.
    if (!pixmap.loadFromData(file.readAll()) || !size.isValid())
        return pixmap;
    pixmap = pixmap.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

// Runs while the application object is being constructed, when applicationDirPath() can already be
// used by Mount().
Q_COREAPP_STARTUP_FUNCTION(MountDefaultSkin)

namespace RMX {

QString GetSkinPath(const QString& folder, const QString& file)
{
    const QString path = QStringLiteral(":/%1/%2").arg(folder, file);
    // An empty file name asks for the folder itself and is not checked. A missing file is
    // reported, but its path is still returned.
    if (!file.isEmpty() && !QFile::exists(path))
        ReportMissing(path);
    return path;
}

QString IconPath(const QString& file)
{
    return GetSkinPath("Icon", file);
}

bool loadStyleSheet(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ReportMissing(path);
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

bool ApplyStyleSheet(QWidget* widget, const QString& folder)
{
    // The object name must be set before this call: a widget named "login" takes login.qss.
    return ApplyStyleSheet(widget, folder, widget->objectName() + ".qss");
}

bool ApplyStyleSheet(QWidget* widget, const QString& folder, const QString& file)
{
    QString text;
    if (!loadStyleSheet(GetSkinPath(folder, file), text))
        return false;
    // Without this, a class derived from plain QWidget ignores the background that its sheet gives it.
    widget->setAttribute(Qt::WA_StyledBackground);
    // A polished widget has the sheet applied to itself and its children at once by
    // setStyleSheet(), so only the other case needs the loop below.
    const bool wasPolished = widget->testAttribute(Qt::WA_WState_Polished);
    widget->setStyleSheet(text);
    if (wasPolished)
        return true;

    // Qt leaves the new sheet to the widget's first polish, which skips children that have had theirs already.
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_WState_Polished)) {
            child->style()->polish(child);
            QEvent change(QEvent::StyleChange);
            QCoreApplication::sendEvent(child, &change);
        }
    }
    return true;
}

} // namespace RMX

namespace WYGUI {

void SetSkinVersion(const QString& version)
{
    if (Mount(version)) {
        WyStyleConfigMgr::Instance().ReloadPalette();
        // The cache keys hold the resource path but not the skin, so the old skin's pictures would
        // otherwise still be found.
        QPixmapCache::clear();
    }
    const std::lock_guard lock(State().mutex);
    // Stored even if Mount() returned false, so GetSkinVersion() gives the version last asked for.
    State().version = version;
}

QString GetSkinVersion()
{
    const std::lock_guard lock(State().mutex);
    return State().version;
}

QPixmap SkinPixmap(const QString& path, const QSize& size, const QColor& tint)
{
    if (path.isEmpty())
        return {};

    const qreal ratio = qApp->devicePixelRatio();
    // rgb() includes full alpha, so a black tint gives ff000000 and cannot be confused with the 0
    // that stands for no tint. An unset size appears as -1x-1.
    const QString key =
        QString::asprintf("skin %dx%d@%g %x ", size.width(), size.height(), ratio, tint.isValid() ? tint.rgb() : 0)
        + path;
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = LoadPixmap(path, size, tint, ratio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap PixmapColorChange(const QColor& color, const QString& path)
{
    return SkinPixmap(path, {}, color);
}

void ApplySkinToApplication()
{
    QString sheet = WyFile::ReadAll(":/public/style.qss");
    // Class sheets are appended in name order after the public one; between equally specific rules
    // the later one wins.
    for (const QFileInfo& classSheet : QDir(":/Style/CSS").entryInfoList(QDir::Files, QDir::Name))
        sheet += WyFile::ReadAll(classSheet.filePath());

    QApplication::setStyle(new WyStyle);
    QApplication::setFont(QFont("Lato"));
    qApp->setStyleSheet(sheet);
}

} // namespace WYGUI
