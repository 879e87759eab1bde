// The pictures: every drawing parses, every icon paints at 100% and 200% inside its area and at
// full resolution, and indices outside the picture lists paint nothing.
#include "Pictures.h"

#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>
#include <climits>
#include <functional>

using namespace tallowmere;

namespace {

using TPaint = std::function<void(QPainter&, QPoint)>;

// Selects the paint function that Painter wraps.
enum TKind { Culture, CardFlag, GridButton, ScratchPad };

// The index is captured by value. GridButton casts it to TGridButton, and any other kind paints
// the scratch pad and ignores the index.
TPaint Painter(int kind, int index) {
    switch (kind) {
    case Culture:
        return [index](QPainter& p, QPoint at) { PaintCultureIcon(p, at, index); };
    case CardFlag:
        return [index](QPainter& p, QPoint at) { PaintCardFlag(p, at, index); };
    case GridButton:
        return [index](QPainter& p, QPoint at) {
            PaintGridButton(p, at, static_cast<TGridButton>(index));
        };
    default:
        return [](QPainter& p, QPoint at) { PaintScratchPadIcon(p, at); };
    }
}

// Paints at (margin, margin) on a transparent canvas of the given logical size and ratio.
QImage PaintedCanvas(const TPaint& paint, QSize logical, qreal ratio, int margin) {
    // The image is sized in device pixels, logical size times ratio, and carries that ratio, so
    // the painter works in logical coordinates. For example, 40 x 20 at 2.0 gives 80 x 40 pixels.
    QImage canvas(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    paint(painter, QPoint(margin, margin));
    return canvas;
}

// The device pixels that were painted.
QRect PaintedBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                // Unions of 1 x 1 rectangles grow into the bounding box of all non-transparent
                // pixels; the result stays empty if nothing was painted.
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// True when the image is made of uniform 2 x 2 blocks, as a 100% picture stretched to 200% is.
bool IsPixelDoubled(const QImage& image) {
    // Only whole 2 x 2 blocks are compared, so an odd last row or column is ignored.
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c) {
                return false;
            }
        }
    }
    return true;
}

bool IsBlank(const QPixmap& pixmap) {
    return PaintedBounds(pixmap.toImage()).isEmpty();
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyDrawingParses() {
        int count = 0;
        // Walks every .svg resource under :/pictures, subfolders included.
        QDirIterator it(":/pictures", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(path));
            ++count;
        }
        // Without this check, an empty resource tree would pass.
        QVERIFY(count > 0);
    }

    void gridPicturesPaintInTheirArea_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("area"); // where the picture may paint, logical pixels
        for (int i = 0; i < kCultureIconCount; ++i) {
            // 16 x 16 centred in the 36-pixel-wide area
            QTest::addRow("culture %d", i) << int(Culture) << i << QRect(10, 0, 16, 16);
        }
        for (int i = 0; i < kCardFlagCount; ++i) {
            QTest::addRow("card flag %d", i) << int(CardFlag) << i << QRect(0, 0, 16, 16);
        }
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("grid button %d", i) << int(GridButton) << i << QRect(0, 0, 18, 18);
        }
        QTest::addRow("scratch pad") << int(ScratchPad) << 0 << QRect(0, 0, 16, 16);
    }

    void gridPicturesPaintInTheirArea() {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QRect, area);
        const int margin = 3;
        // The canvas holds the widest area plus a margin on every side, so a stray stroke outside
        // the area still lands on the canvas and is caught.
        const QSize logical(kCultureIconWidth + 2 * margin, kGridButtonSize + 2 * margin);
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage canvas = PaintedCanvas(Painter(kind, index), logical, ratio, margin);
            const QRect painted = PaintedBounds(canvas);
            // The allowed area in device pixels is the area shifted by the margin, then scaled.
            // For example, a culture icon at 2.0 gives x from (10 + 3) * 2 = 26, with a width of
            // 16 * 2 = 32.
            const QRect allowed(area.topLeft() * ratio + QPoint(margin, margin) * ratio,
                                area.size() * ratio);
            QVERIFY2(!painted.isEmpty(), qPrintable(QString("blank at ratio %1").arg(ratio)));
            QVERIFY2(allowed.contains(painted),
                     qPrintable(QString("outside its area at ratio %1").arg(ratio)));
            // Most of the area is covered: the picture was not drawn at a fraction of its size.
            QVERIFY(painted.width() * 4 >= allowed.width() * 3);
            QVERIFY(painted.height() * 4 >= allowed.height() * 3);
            if (ratio == 2.0) {
                // A 100% drawing merely scaled up would fill uniform 2 x 2 blocks; the 200% paint
                // must have its own detail.
                QVERIFY2(!IsPixelDoubled(canvas), "the 100% picture stretched");
            }
        }
    }

    void indicesOutsideTheListsPaintNothing() {
        // Covers both sides of the list, one past each end and the int extremes, for both lists.
        for (const int index : {-1, kCultureIconCount, INT_MIN, INT_MAX}) {
            const QImage canvas = PaintedCanvas(Painter(Culture, index), QSize(40, 20), 2.0, 0);
            QVERIFY2(PaintedBounds(canvas).isEmpty(), qPrintable(QString::number(index)));
        }
        for (const int index : {-1, kCardFlagCount, INT_MIN, INT_MAX}) {
            const QImage canvas = PaintedCanvas(Painter(CardFlag, index), QSize(20, 20), 2.0, 0);
            QVERIFY2(PaintedBounds(canvas).isEmpty(), qPrintable(QString::number(index)));
        }
    }

    void iconsRenderAtBothRatios() {
        QList<QPair<QString, QIcon>> icons;
        // Every glyph value from 0 up to and including Redo.
        for (int g = 0; g <= int(TToolbarGlyph::Redo); ++g) {
            icons.append(
                {QString("toolbar %1").arg(g), ToolbarIcon(static_cast<TToolbarGlyph>(g))});
        }
        icons.append({"French flag", LanguageFlagIcon(true)});
        icons.append({"English flag", LanguageFlagIcon(false)});
        for (int a = 0; a < 3; ++a) {
            icons.append({QString("app %1").arg(a), AppIcon(static_cast<TAppIcon>(a))});
        }
        for (const auto& [name, icon] : icons) {
            for (const qreal ratio : {1.0, 2.0}) {
                const QPixmap pixmap = icon.pixmap(QSize(24, 24), ratio);
                QVERIFY2(!pixmap.isNull() && !IsBlank(pixmap), qPrintable(name));
                // The longer side must be 24 pixels at 1.0 and 48 at 2.0.
                QCOMPARE(qMax(pixmap.width(), pixmap.height()), qRound(24 * ratio));
            }
        }
    }

    void culturesMapToTheIconOfTheirName() {
        // The icon list in code order. indexOf returns -1 for a code not in the list, so a culture
        // without an icon must map to -1.
        const QStringList iconOrder = {
            "Dwarven", "Elven",   "Gandalf", "Gondor", "Isengard", "Moria", "Ringwraith", "Sauron",
            "Shire",   "Dunland", "Raider",  "Rohan",  "Gollum",   "Men",   "Orc",        "Uruk"};
        for (int c = 0; c < kCultureCount; ++c) {
            const auto culture = static_cast<TCulture>(c);
            const QString code = QString::fromStdString(CultureCode(culture));
            QCOMPARE(CultureIconIndex(culture), iconOrder.indexOf(code));
        }
    }

    // Not a check: with TM_PICTURES_SHEET=<file.png> set, writes every picture at 100% and 200%
    // side by side on light and dark ground, for looking at the drawings.
    void contactSheet() {
        // When the variable is unset or empty, the test is skipped and writes nothing.
        const QString path = qEnvironmentVariable("TM_PICTURES_SHEET");
        if (path.isEmpty()) {
            QSKIP("TM_PICTURES_SHEET not set");
        }
        QList<TPaint> cells;
        for (int g = 0; g <= int(TToolbarGlyph::Redo); ++g) {
            cells.append([g](QPainter& p, QPoint at) {
                p.drawPixmap(at, ToolbarIcon(static_cast<TToolbarGlyph>(g))
                                     .pixmap(QSize(24, 24), p.device()->devicePixelRatioF()));
            });
        }
        cells.append([](QPainter& p, QPoint at) {
            p.drawPixmap(
                at, LanguageFlagIcon(true).pixmap(QSize(20, 14), p.device()->devicePixelRatioF()));
        });
        cells.append([](QPainter& p, QPoint at) {
            p.drawPixmap(
                at, LanguageFlagIcon(false).pixmap(QSize(20, 14), p.device()->devicePixelRatioF()));
        });
        for (int a = 0; a < 3; ++a) {
            cells.append([a](QPainter& p, QPoint at) {
                p.drawPixmap(at, AppIcon(static_cast<TAppIcon>(a))
                                     .pixmap(QSize(32, 32), p.device()->devicePixelRatioF()));
            });
        }
        for (int i = 0; i < kCultureIconCount; ++i) {
            cells.append(Painter(Culture, i));
        }
        for (int i = 0; i < kCardFlagCount; ++i) {
            cells.append(Painter(CardFlag, i));
        }
        for (int i = 0; i < 3; ++i) {
            cells.append(Painter(GridButton, i));
        }
        cells.append(Painter(ScratchPad, 0));

        const int cell = 40, columns = 16;
        // Ceiling division; for example, 40 cells give (40 + 15) / 16 = 3 rows.
        const int rows = (int(cells.size()) + columns - 1) / columns;
        // Each cell is 3 cells wide (the 100% copy at 0 and the 200% copy at cell) and 2 cells
        // tall. The rows are laid out twice, light then dark, hence the 4.
        QImage sheet(QSize(columns * cell * 3, rows * cell * 4), QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter out(&sheet);
        // The lower half gets the dark ground.
        out.fillRect(0, rows * cell * 2, sheet.width(), rows * cell * 2, QColor("#3c3f41"));
        for (int i = 0; i < cells.size(); ++i) {
            for (const int ground : {0, 1}) {
                const QPoint origin((i % columns) * cell * 3,
                                    (i / columns + ground * rows) * cell * 2);
                for (const qreal ratio : {1.0, 2.0}) {
                    const QImage canvas = PaintedCanvas(cells[i], QSize(cell, cell), ratio, 4);
                    QImage unscaled = canvas;
                    // Resetting the ratio to 1 makes drawImage copy device pixels one to one, so
                    // the 200% canvas appears twice as large instead of being scaled back down.
                    unscaled.setDevicePixelRatio(1.0);
                    out.drawImage(origin + QPoint(ratio == 1.0 ? 0 : cell, 0), unscaled);
                }
            }
        }
        out.end();
        QVERIFY(sheet.save(path));
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
