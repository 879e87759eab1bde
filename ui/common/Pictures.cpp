/*
 * Provides the program's SVG pictures from compiled-in resources, found by folder and file name,
 * either as icons or painted at a fixed size. Enum values are cast to indexes into the name
 * tables, so each table's order decides which file an enum value gets. Painted pictures are
 * rendered once per path and device pixel ratio into Qt's pixmap cache, and rendered again on a
 * cache miss.
 */
#include "Pictures.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <array>
#include <cmath>

// tm_ui is a static library: nothing would pull the compiled resources into a program unless
// something referenced them, so the file that uses them registers them.
static void InitPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace tallowmere {

namespace {

// A namespace-scope constant whose constructor registers the resources while this file's statics
// are initialised.
const struct TResourceRegistration {
    TResourceRegistration() { InitPictureResources(); }
} kResourceRegistration;

// Indexed by the TToolbarGlyph value through at(), which throws for a value past the last name.
const std::array<const char*, 22> kToolbarFiles = {
    "new",           "open",        "dropdown", "save",       "saveas",  "check",
    "print",         "import",      "export",   "options",    "about",   "exit",
    "statistics",    "carddisplay", "notes",    "scratchpad", "filters", "blockfilter",
    "excludefilter", "sortorder",   "undo",     "redo",
};

// Entry i is the file for CultureIconIndex's value i; for example Gondor gives 3 and so
// "03-gondor".
const std::array<const char*, kCultureIconCount> kCultureFiles = {
    "00-dwarven",    "01-elven",  "02-gandalf", "03-gondor",   "04-isengard", "05-moria",
    "06-ringwraith", "07-sauron", "08-shire",   "09-dunland",  "10-raider",   "11-rohan",
    "12-gollum",     "13-men",    "14-orc",     "15-uruk-hai",
};

const std::array<const char*, kCardFlagCount> kCardFlagFiles = {
    "00-expanded-allowed", "01-expanded-restricted", "02-expanded-forbidden",
    "03-open-allowed",     "04-open-restricted",     "05-open-forbidden",
    "06-standard-allowed", "07-standard-rotating",   "08-standard-forbidden",
    "09-erratum",          "10-custom-allowed",      "11-custom-restricted",
    "12-custom-forbidden",
};

const std::array<const char*, 3> kGridButtonFiles = {"minus", "plus", "delete"};

const std::array<const char*, 3> kAppFiles = {"tallowmere", "parlwick", "quorrel"};

QString PicturePath(const char* folder, const char* name) {
    return QStringLiteral(":/pictures/%1/%2.svg").arg(QLatin1String(folder), QLatin1String(name));
}

// The picture rendered at the ratio of the device being painted, kept in Qt's pixmap cache (a
// cache miss, which only happens after eviction or for a new ratio, renders it again).
QPixmap RenderedPicture(const QString& path, QSize size, qreal ratio) {
    // The ratio is part of the key, so a screen with another ratio gets its own rendering instead
    // of a scaled one.
    const QString key = QStringLiteral("tm-picture:%1@%2").arg(path).arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) {
        return pixmap;
    }
    // Rounded up so no pixel is cut: a 16 by 16 picture renders at 20 by 20 at ratio 1.25, and at
    // 24 by 24 at ratio 1.5.
    const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is moved into the pixmap.
        QSvgRenderer renderer(path);
        QPainter painter(&image);
        renderer.render(&painter);
    }
    // With the ratio set, the pixmap is drawn at `size` in logical pixels, not at its larger pixel
    // size.
    image.setDevicePixelRatio(ratio);
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void PaintPicture(QPainter& p, QPoint topLeft, const QString& path, QSize size) {
    // A painter without a device paints at ratio 1.
    const qreal ratio = p.device() != nullptr ? p.device()->devicePixelRatioF() : 1.0;
    p.drawPixmap(topLeft, RenderedPicture(path, size, ratio));
}

} // namespace

QIcon ToolbarIcon(TToolbarGlyph glyph) {
    return QIcon(PicturePath("toolbar", kToolbarFiles.at(static_cast<std::size_t>(glyph))));
}

QIcon LanguageFlagIcon(bool french) {
    return QIcon(PicturePath("language", french ? "french" : "english"));
}

QIcon AppIcon(TAppIcon app) {
    return QIcon(PicturePath("apps", kAppFiles.at(static_cast<std::size_t>(app))));
}

int CultureIconIndex(TCulture culture) {
    switch (culture) {
    case TCulture::Dwarven:
        return 0;
    case TCulture::Elven:
        return 1;
    case TCulture::Gandalf:
        return 2;
    case TCulture::Gondor:
        return 3;
    case TCulture::Isengard:
        return 4;
    case TCulture::Moria:
        return 5;
    case TCulture::Ringwraith:
        return 6;
    case TCulture::Sauron:
        return 7;
    case TCulture::Shire:
        return 8;
    case TCulture::Dunland:
        return 9;
    case TCulture::Raider:
        return 10;
    case TCulture::Rohan:
        return 11;
    case TCulture::Gollum:
        return 12;
    case TCulture::Men:
        return 13;
    case TCulture::Orc:
        return 14;
    case TCulture::Uruk:
        return 15;
    case TCulture::Unknown:
    case TCulture::OneRing:
    case TCulture::Sites:
        return -1;
    }
    // Reached only for a value that is none of the listed enumerators.
    return -1;
}

void PaintCultureIcon(QPainter& p, QPoint topLeft, int cultureIndex) {
    // An index of -1, which CultureIconIndex gives for cultures without an icon, or one past the
    // table paints nothing.
    if (cultureIndex < 0 || cultureIndex >= kCultureIconCount) {
        return;
    }
    // Centres the square icon horizontally in the wider cell: a cell 20 wide and 16 high would
    // shift it right by 2.
    const QPoint centred(topLeft.x() + (kCultureIconWidth - kCultureIconHeight) / 2, topLeft.y());
    PaintPicture(p, centred,
                 PicturePath("cultures", kCultureFiles[static_cast<std::size_t>(cultureIndex)]),
                 QSize(kCultureIconHeight, kCultureIconHeight));
}

void PaintCardFlag(QPainter& p, QPoint topLeft, int flagIndex) {
    // An out-of-range flag paints nothing, whereas the toolbar and grid lookups go through at()
    // and throw.
    if (flagIndex < 0 || flagIndex >= kCardFlagCount) {
        return;
    }
    PaintPicture(p, topLeft,
                 PicturePath("formats", kCardFlagFiles[static_cast<std::size_t>(flagIndex)]),
                 QSize(kCardFlagSize, kCardFlagSize));
}

void PaintGridButton(QPainter& p, QPoint topLeft, TGridButton button) {
    PaintPicture(p, topLeft,
                 PicturePath("grid", kGridButtonFiles.at(static_cast<std::size_t>(button))),
                 QSize(kGridButtonSize, kGridButtonSize));
}

// Painted from the toolbar folder's separate scratchpad16 file, at its own size.
void PaintScratchPadIcon(QPainter& p, QPoint topLeft) {
    PaintPicture(p, topLeft, PicturePath("toolbar", "scratchpad16"),
                 QSize(kScratchPadIconSize, kScratchPadIconSize));
}

} // namespace tallowmere
