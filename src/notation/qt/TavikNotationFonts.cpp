// Loading the pinned notation fonts from the Debian font packages.
#include "TavikNotationFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace {

// fonts-liberation and fonts-dejavu-core (see tools/packages.txt).
const char* const kTextFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf",
};
const char* const kSymbolFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Adds the files to the application's fonts; the family of the first one loaded, empty when none was.
QString LoadFamily(std::initializer_list<const char*> files, bool& allLoaded) {
    QString family;
    for (const char* path : files) {
        const int id = QFile::exists(path) ? QFontDatabase::addApplicationFont(QString::fromUtf8(path)) : -1;
        if (id < 0) {
            allLoaded = false;
            continue;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (family.isEmpty() && !families.isEmpty()) family = families.front();
    }
    return family;
}

tNotationFontFamilies Load() {
    tNotationFontFamilies f;
    bool all = true;
    f.Text = LoadFamily({kTextFiles[0], kTextFiles[1]}, all);
    f.Symbol = LoadFamily({kSymbolFiles[0]}, all);
    f.Pinned = all && !f.Text.isEmpty() && !f.Symbol.isEmpty();
    if (f.Text.isEmpty()) f.Text = QStringLiteral("Liberation Sans");
    if (f.Symbol.isEmpty()) f.Symbol = QStringLiteral("DejaVu Sans");
    return f;
}

} // namespace

const tNotationFontFamilies& NotationFontFamilies() {
    static const tNotationFontFamilies families = Load();
    return families;
}

QFont NotationQFont(const tNotationFont& font) {
    const tNotationFontFamilies& families = NotationFontFamilies();
    QFont q(font.Face == tFontFace::Symbol ? families.Symbol : families.Text);
    q.setPixelSize(std::max<int>(1, font.PixelSize));
    q.setItalic(font.Italic);
    q.setKerning(false);
    // Hinting would follow each machine's font configuration; unhinted glyphs look the same everywhere.
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}
