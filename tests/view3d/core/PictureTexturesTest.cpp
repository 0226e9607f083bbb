// The generated picture textures: every catalog picture exists, is deterministic, seamless and recognisable.
#include "TavikPictureTextures.h"
#include "TavikSceneProcedures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Checks the generated picture textures for their count, size ratio, repeatable output, opacity,
// distinct average colours, visible structure, expected hues, Earth's oceans, land and ice, the
// bands of the gas giants, and seamless wrapping. MeanColor averages the red, green and blue
// channels over a band of rows. The tests reduce each picture to that average or to sums of pixel
// differences and compare those with thresholds. Small draws a picture at one eighth of its
// default size. PictureNames keeps only the catalog entries that count as pictures, in catalog
// order.
struct tMean {
    double r = 0, g = 0, b = 0;
    double Brightness() const { return (r + g + b) / 3; }
};

// The rows counted are y0 up to, but not including, y1. A negative y1 means up to the last row.
tMean MeanColor(const tImageRGBA& im, int y0 = 0, int y1 = -1) {
    if (y1 < 0) y1 = im.Height;
    tMean m;
    double count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < im.Width; ++x) {
            const tColorRGBA c = im.At(x, y);
            m.r += c.r;
            m.g += c.g;
            m.b += c.b;
            ++count;
        }
    }
    m.r /= count;
    m.g /= count;
    m.b /= count;
    return m;
}

// Small sizes keep the test quick; the pictures are defined continuously, so their character does not
// depend on the size.
tImageRGBA Small(const std::string& name) {
    const tTextureSize size = DefaultPictureTextureSize(name);
    // Every default height is at least 256, so these images are at least 32 pixels high.
    return GeneratePictureTexture(name, size.Width / 8, size.Height / 8);
}

std::vector<std::string> PictureNames() {
    std::vector<std::string> names;
    for (const auto& name : TextureCatalogResourceNames())
        if (IsPictureTextureName(name)) names.push_back(name);
    return names;
}

TEST(PictureTextures, EveryPictureEntryOfTheCatalogIsPainted) {
    const auto names = PictureNames();
    // The list keeps catalog order, which fixes its first and last entries.
    ASSERT_EQ(names.size(), 36u);
    EXPECT_EQ(names.front(), "TEXTURE_ASTRONOMY_SUN");
    EXPECT_EQ(names.back(), "TEXTURE_SAND_SAND3");
    for (const char* other :
         {"TEXTURE_NONE", "TEXTURE_GRID_XY", "TEXTURE_GRID_AXES", "", "texture_astronomy_sun"}) {
        EXPECT_FALSE(IsPictureTextureName(other)) << other;
        EXPECT_TRUE(GeneratePictureTexture(other, 8, 8).IsEmpty()) << other;
    }
    // A zero width gives an empty image even for a valid picture name.
    EXPECT_TRUE(GeneratePictureTexture("TEXTURE_MISC_FUR", 0, 8).IsEmpty());
}

TEST(PictureTextures, PlanetsAreTwiceAsWideAsHighAndTheRestSquare) {
    for (const auto& name : PictureNames()) {
        const tTextureSize size = DefaultPictureTextureSize(name);
        // The rfind with position 0 tests whether the name starts with that prefix.
        if (name.rfind("TEXTURE_ASTRONOMY_", 0) == 0) {
            EXPECT_EQ(size.Width, 2 * size.Height) << name;
        } else {
            EXPECT_EQ(size.Width, size.Height) << name;
        }
        EXPECT_GE(size.Height, 256) << name;
    }
}

TEST(PictureTextures, DeterministicOpaqueAndDistinct) {
    std::map<std::string, tMean> means;
    for (const auto& name : PictureNames()) {
        const tImageRGBA a = Small(name), b = Small(name);
        ASSERT_FALSE(a.IsEmpty()) << name;
        // Two separate calls must give identical pixels, so generation depends only on the name
        // and the size.
        EXPECT_EQ(a.Pixels, b.Pixels) << name;
        for (const auto& p : a.Pixels) ASSERT_EQ(p.a, 255) << name;
        means[name] = MeanColor(a);
    }
    // No two pictures share their average colour: each has its own look.
    for (auto i = means.begin(); i != means.end(); ++i) {
        for (auto j = std::next(i); j != means.end(); ++j) {
            // The distance is the sum of the absolute channel differences between two average
            // colours. It must exceed 1 for every pair of pictures.
            const double d = std::fabs(i->second.r - j->second.r) + std::fabs(i->second.g - j->second.g) +
                             std::fabs(i->second.b - j->second.b);
            EXPECT_GT(d, 1.0) << i->first << " vs " << j->first;
        }
    }
}

TEST(PictureTextures, PicturesHaveStructureNotAFlatColour) {
    for (const auto& name : PictureNames()) {
        const tImageRGBA im = Small(name);
        const tMean m = MeanColor(im);
        double variance = 0;
        // Summed squared deviations of each pixel's brightness from the mean. The check below
        // takes their root-mean-square, which is the brightness standard deviation.
        for (const auto& p : im.Pixels) variance += std::pow((p.r + p.g + p.b) / 3.0 - m.Brightness(), 2);
        EXPECT_GT(std::sqrt(variance / im.Pixels.size()), 3.0) << name;
    }
}

TEST(PictureTextures, RecognisableColours) {
    struct {
        const char* name;
        bool (*check)(const tMean&);
    } cases[] = {
        {"TEXTURE_ASTRONOMY_SUN", [](const tMean& m) { return m.r > 200 && m.r > m.g && m.g > m.b; }},
        {"TEXTURE_ASTRONOMY_EARTH", [](const tMean& m) { return m.b > m.r && m.b > m.g; }},
        {"TEXTURE_ASTRONOMY_MARS", [](const tMean& m) { return m.r > 1.4 * m.g && m.r > 1.4 * m.b; }},
        {"TEXTURE_ASTRONOMY_NEPTUNE", [](const tMean& m) { return m.b > 1.5 * m.r && m.b > m.g; }},
        {"TEXTURE_ASTRONOMY_URANUS", [](const tMean& m) { return m.g > m.r && m.b > m.r; }},
        {"TEXTURE_ASTRONOMY_MOON", [](const tMean& m) { return std::fabs(m.r - m.b) < 20; }},
        {"TEXTURE_ASTRONOMY_SATURN", [](const tMean& m) { return m.r > m.g && m.g > m.b && m.b > 80; }},
        {"TEXTURE_GRASS_GRASS1", [](const tMean& m) { return m.g > m.r && m.g > m.b; }},
        {"TEXTURE_MISC_JEANS", [](const tMean& m) { return m.b > m.r && m.b > m.g; }},
        {"TEXTURE_WATER_WATER1", [](const tMean& m) { return m.b > m.r && m.b > m.g && m.g > m.r; }},
        {"TEXTURE_WATER_WATER2", [](const tMean& m) { return m.b > m.g && m.g > m.r; }},
        {"TEXTURE_SNOW_SNOW1", [](const tMean& m) { return m.Brightness() > 220; }},
        {"TEXTURE_SAND_SAND1", [](const tMean& m) { return m.r > m.g && m.g > m.b && m.Brightness() > 170; }},
        {"TEXTURE_WOOD_WOOD2", [](const tMean& m) { return m.r > m.g && m.g > m.b && m.Brightness() < 110; }},
    };
    for (const auto& c : cases) {
        const tMean m = MeanColor(Small(c.name));
        EXPECT_TRUE(c.check(m)) << c.name << " mean " << m.r << ", " << m.g << ", " << m.b;
    }
}

TEST(PictureTextures, EarthHasOceansContinentsAndIceCaps) {
    // Rows 12 to 51 leave out 12 rows at each pole.
    const tImageRGBA im = GeneratePictureTexture("TEXTURE_ASTRONOMY_EARTH", 128, 64);
    int ocean = 0, land = 0;
    for (int y = 12; y < 52; ++y) {
        for (int x = 0; x < im.Width; ++x) {
            const tColorRGBA c = im.At(x, y);
            // A pixel counts as ocean when its blue exceeds its red by more than 40 and also
            // exceeds its green. It counts as land when green is at least blue and red is below
            // 235.
            if (c.b > c.r + 40 && c.b > c.g)
                ++ocean;
            else if (c.g >= c.b && c.r < 235)
                ++land;
        }
    }
    // 40 rows × 128 columns = 5120 pixels, so ocean needs more than 1706 of them and land more
    // than 640.
    const int total = 40 * im.Width;
    EXPECT_GT(ocean, total / 3);
    EXPECT_GT(land, total / 8);
    EXPECT_GT(MeanColor(im, 0, 2).Brightness(), 200);   // north polar ice
    EXPECT_GT(MeanColor(im, 62, 64).Brightness(), 200); // south polar ice
}

TEST(PictureTextures, GasGiantsAreBandedAlongTheLatitudes) {
    for (const char* name : {"TEXTURE_ASTRONOMY_JUPITER", "TEXTURE_ASTRONOMY_SATURN"}) {
        const tImageRGBA im = GeneratePictureTexture(name, 128, 64);
        // Brightness changes much more down a column (across the bands) than along a row.
        double alongRows = 0, acrossRows = 0;
        // Rows 8 to 55 are compared with the row below, which stays within the image.
        for (int y = 8; y < 56; ++y) {
            for (int x = 0; x + 1 < im.Width; ++x) {
                auto lum = [&](int xx, int yy) {
                    const auto c = im.At(xx, yy);
                    return (c.r + c.g + c.b) / 3.0;
                };
                alongRows += std::fabs(lum(x + 1, y) - lum(x, y));
                acrossRows += std::fabs(lum(x, y + 1) - lum(x, y));
            }
        }
        // Brightness steps between rows must sum to at least 1.5 times the steps within rows.
        EXPECT_GT(acrossRows, 1.5 * alongRows) << name;
    }
}

TEST(PictureTextures, TilesAndPlanetMapsAreSeamless) {
    for (const auto& name : PictureNames()) {
        const bool planet = name.rfind("TEXTURE_ASTRONOMY_", 0) == 0;
        // Planet maps are drawn twice as wide as high, like their default size.
        const tImageRGBA im = GeneratePictureTexture(name, 64, planet ? 32 : 64);
        auto columnStep = [&](int x0, int x1) {
            double sum = 0;
            for (int y = 0; y < im.Height; ++y) {
                const auto a = im.At(x0, y), b = im.At(x1, y);
                sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            }
            return sum;
        };
        auto rowStep = [&](int y0, int y1) {
            double sum = 0;
            for (int x = 0; x < im.Width; ++x) {
                const auto a = im.At(x, y0), b = im.At(x, y1);
                sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            }
            return sum;
        };
        // Across the wrap the change is like the change between neighbours inside the picture.
        double inside = 0;
        for (int x = 0; x + 1 < im.Width; ++x) inside += columnStep(x, x + 1);
        inside /= im.Width - 1;
        // The step from the last column to the first must stay below 2.5 times the average step
        // between neighbouring columns, plus a slack of 200.
        EXPECT_LT(columnStep(im.Width - 1, 0), 2.5 * inside + 200) << name;
        // For planet maps only the left-right wrap is checked; tiles must also wrap from the
        // bottom row to the top row.
        if (!planet) {
            double insideRows = 0;
            for (int y = 0; y + 1 < im.Height; ++y) insideRows += rowStep(y, y + 1);
            insideRows /= im.Height - 1;
            EXPECT_LT(rowStep(im.Height - 1, 0), 2.5 * insideRows + 200) << name;
        }
    }
}

} // namespace
