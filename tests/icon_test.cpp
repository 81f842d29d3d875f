// The icon reads on a dark panel and on a light one, at every size a desktop shows it: its
// silhouette stands out from both grounds, and its letters from the tile around them. Measured
// on the window's pixel icon and on the renderings the icon theme installs, with the contrast
// ratio of the web's accessibility guidelines (WCAG 2), which asks 3 : 1 of graphics.
#include "Icon.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr double LeastContrast = 3.0;
// A dark desktop panel's grey and a light one's white.
constexpr QRgb DarkGround = 0xff303030;
constexpr QRgb LightGround = 0xffffffff;
constexpr QRgb Tile = 0xffffffff;

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour) {
    return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) +
           0.0722 * Linear(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)}); // values, not references
    return (light + 0.05) / (dark + 0.05);
}

// A pixel as it shows over `ground`, blended as a desktop blends it.
QRgb Over(QRgb pixel, QRgb ground) {
    const int alpha = qAlpha(pixel);
    const auto mix = [&](int over, int under) {
        return (over * alpha + under * (255 - alpha)) / 255;
    };
    return qRgb(mix(qRed(pixel), qRed(ground)), mix(qGreen(pixel), qGreen(ground)),
                mix(qBlue(pixel), qBlue(ground)));
}

enum class Letter { None, Blue, DarkRed };

// A letter pixel is at least half blue or half dark red over the white tile: its green, which
// neither letter colour has, is at most half; a grey pixel of the tile's edge is no letter.
Letter LetterOf(QRgb pixel) {
    const QRgb shown = Over(pixel, Tile);
    if (qGreen(shown) > 128) {
        return Letter::None;
    }
    if (qBlue(shown) - qRed(shown) > 64) {
        return Letter::Blue;
    }
    return qRed(shown) - qGreen(shown) > 32 ? Letter::DarkRed : Letter::None;
}

bool IsEdgeOrGround(QRgb pixel) {
    const QRgb shown = Over(pixel, Tile);
    const bool grey = std::abs(qRed(shown) - qGreen(shown)) < 16 &&
                      std::abs(qBlue(shown) - qGreen(shown)) < 16 && qGreen(shown) < 224;
    return qAlpha(pixel) < 255 || grey;
}

struct Figures {
    double silhouetteOnDark = 0; // the least over the tile's opaque outer ring
    double silhouetteOnLight = 0;
    double lettersOnTile = 0; // the least over the letter pixels
    double lettersMedian = 0; // the middle one
    int letterPixels = 0;
    int bluePixels = 0;
    int darkRedPixels = 0;
    int lettersTouchingTheEdge = 0;
    double opaqueRing = 0; // the share of the outer ring that is opaque
};

Figures Measure(const QImage& icon) {
    Figures figures{1e9, 1e9, 1e9};
    int ring = 0;
    int opaque = 0;
    std::vector<double> letters;
    const int w = icon.width();
    const int h = icon.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                ++ring;
                if (qAlpha(pixel) == 255) {
                    ++opaque;
                    figures.silhouetteOnDark =
                        std::min(figures.silhouetteOnDark, Contrast(pixel, DarkGround));
                    figures.silhouetteOnLight =
                        std::min(figures.silhouetteOnLight, Contrast(pixel, LightGround));
                }
            }
            const Letter letter = LetterOf(pixel);
            if (letter == Letter::None) {
                continue;
            }
            ++figures.letterPixels;
            ++(letter == Letter::Blue ? figures.bluePixels : figures.darkRedPixels);
            letters.push_back(Contrast(Over(pixel, Tile), Tile));
            figures.lettersOnTile = std::min(figures.lettersOnTile, letters.back());
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    touches = touches || nx < 0 || ny < 0 || nx >= w || ny >= h ||
                              IsEdgeOrGround(icon.pixel(nx, ny));
                }
            }
            figures.lettersTouchingTheEdge += touches ? 1 : 0;
        }
    }
    figures.opaqueRing = static_cast<double>(opaque) / ring;
    if (!letters.empty()) {
        const auto middle = letters.begin() + static_cast<std::ptrdiff_t>(letters.size() / 2);
        std::nth_element(letters.begin(), middle, letters.end());
        figures.lettersMedian = *middle;
    }
    return figures;
}

void ExpectReadable(const QImage& icon, const std::string& name) {
    ASSERT_FALSE(icon.isNull()) << name;
    const Figures f = Measure(icon.convertToFormat(QImage::Format_ARGB32));
    std::printf("%-22s silhouette %.2f : 1 on #303030, %.2f : 1 on #ffffff; letters on the tile "
                "at least %.2f : 1, median %.2f : 1 (%d pixels)\n",
                name.c_str(), f.silhouetteOnDark, f.silhouetteOnLight, f.lettersOnTile,
                f.lettersMedian, f.letterPixels);
    EXPECT_GE(f.opaqueRing, 0.75) << name << ": the tile's edge is the icon's outline";
    EXPECT_GE(f.silhouetteOnDark, LeastContrast) << name;
    EXPECT_GE(f.silhouetteOnLight, LeastContrast) << name;
    EXPECT_GE(f.bluePixels, icon.width()) << name << ": the T shows";
    EXPECT_GE(f.darkRedPixels, icon.width() / 2) << name << ": ovix shows";
    EXPECT_GE(f.lettersOnTile, LeastContrast) << name;
    EXPECT_EQ(f.lettersTouchingTheEdge, 0) << name << ": letters stand on the tile";
}

TEST(Icon, TheWindowsIconReadsOnDarkAndLightPanels) {
    ExpectReadable(QImage(QString::fromLatin1(IconResource)), "window icon, 32 px");
}

class IconRendering : public testing::TestWithParam<int> {};

TEST_P(IconRendering, ReadsOnDarkAndLightPanels) {
    const int size = GetParam();
    const QString file = QStringLiteral(TOVIX_ICON_RENDERINGS "/%1/" TOVIX_APP_ID ".png").arg(size);
    const QImage icon(file);
    ASSERT_EQ(icon.size(), QSize(size, size)) << file.toStdString();
    ExpectReadable(icon, "theme icon, " + std::to_string(size) + " px");
}

INSTANTIATE_TEST_SUITE_P(Icon, IconRendering, testing::Values(16, 24, 32, 48));

} // namespace
