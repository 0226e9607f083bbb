// Figure files: the PDF is a valid document whose text pdftotext reads back (the point names), the SVG is
// well-formed, a failed write leaves the old file alone; and the painted figure shows its points, faces and
// paper where the figure puts them.
#include "../figure/FigureFixture.h"

#include "TavikFigurePainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

class FigureFilesTest : public FigureFixture {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test_figure_qt";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
    }
    void Scene() {
        SmallScene();
        Add("Spitze", "POINT", {{0, 0, 5}});
        Add("Fußpunkt", "POINT", {{3, -2, 0}});
    }
    QTemporaryDir dir;
};

QByteArray ReadAll(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(FigureFilesTest, PdfIsValidAndItsTextHoldsThePointNames) {
    Scene();
    for (bool oblique : {true, false}) {
        const QString file = dir.filePath(oblique ? "schraeg.PDF" : "perspektive.pdf");
        QString error;
        ASSERT_TRUE(WriteFigureFile(Build(oblique ? Oblique() : Perspective(), {true, true, false}), file, error))
            << error.toStdString();
        const QByteArray bytes = ReadAll(file);
        EXPECT_TRUE(bytes.startsWith("%PDF-"));
        EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
                                                      QStringLiteral("-")});
        ASSERT_TRUE(pdftotext.waitForFinished(30000));
        ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const char* name : {"Spitze", "Fußpunkt", "A", "B"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name << "\n" << text.toStdString();
        // The page keeps the scale: 20 cm × 15 cm.
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {file});
        ASSERT_TRUE(pdfinfo.waitForFinished(30000));
        const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        EXPECT_TRUE(info.contains(QStringLiteral("567 x 425"))) << info.toStdString();
    }
}

TEST_F(FigureFilesTest, SvgIsWellFormedXml) {
    Scene();
    const QString file = dir.filePath("bild.svg");
    QString error;
    ASSERT_TRUE(WriteFigureFile(Build(Oblique(), {true, true, true}), file, error));
    QXmlStreamReader xml(ReadAll(file));
    int titles = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QStringLiteral("title")) ++titles;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(titles, 9);
}

TEST_F(FigureFilesTest, AFailedWriteReportsWhy) {
    Scene();
    QString error;
    EXPECT_FALSE(WriteFigureFile(Build(Oblique(), {}), dir.filePath("fehlt/bild.pdf"), error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner.svg")));
    error.clear();
    EXPECT_FALSE(WriteFigureFile(Build(Oblique(), {}), dir.filePath("ordner.svg"), error));
    EXPECT_FALSE(error.isEmpty());
}

// The painted picture: a semantic check of where things land, independent of fonts.
TEST_F(FigureFilesTest, PaintedFigureShowsPointsFacesAndPaperWhereTheFigurePutsThem) {
    Add("P", "POINT", {{0, 4, 3}});
    Add("D", "TRIANGLE:POINT_POINT_POINT", {{0, -6, -4}, {0, -2, -4}, {0, -6, -1}});
    const tFigure figure = Build(Oblique(), {true, false, false});
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        PaintFigure(painter, figure, 1.0);
    }
    const double cm = 96 / 2.54;
    auto pixel = [&](double u, double v) {
        return image.pixelColor(static_cast<int>(std::lround(kWidth / 2.0 + u * cm)),
                                static_cast<int>(std::lround(kHeight / 2.0 - v * cm)));
    };
    // The point's cross: its centre is drawn in the material's red.
    const QColor cross = pixel(4, 3);
    EXPECT_GT(cross.red(), 150);
    EXPECT_LT(cross.green(), 90);
    // Inside the triangle: a light, transparent red over white paper.
    const QColor face = pixel(-5.2, -3.2);
    EXPECT_GT(face.red(), 200);
    EXPECT_LT(face.green(), 230);
    EXPECT_GT(face.green(), 150);
    // Between the squares: white paper; on a line of the squares (half a unit from the origin): light blue.
    const QColor paper = pixel(-2.25, 5.25);
    EXPECT_EQ(paper, QColor(Qt::white));
    // The thin line may fall on either of the pixels beside its exact place.
    const int lineX = static_cast<int>(std::floor(kWidth / 2.0 - 2.5 * cm));
    const int y = static_cast<int>(std::lround(kHeight / 2.0 - 5.25 * cm));
    QColor line = image.pixelColor(lineX, y);
    for (int x = lineX - 1; x <= lineX + 1; ++x)
        if (image.pixelColor(x, y).red() < line.red()) line = image.pixelColor(x, y);
    EXPECT_LT(line.red(), 235);
    EXPECT_GT(line.blue(), line.red());
}

} // namespace
