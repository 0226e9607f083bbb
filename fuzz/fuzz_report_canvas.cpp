// Drives the report canvas with arbitrary sequences of its operations, texts (any bytes, broken UTF-8
// included) and numbers (any bit pattern): it must end, and a trimmed report must hold everything drawn,
// and read as text without running off its layout.
#include "TavikCanvasReportProcedures.h"
#include "TavikFontMetrics.h"
#include "TavikNotationReading.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Reads the input front to back as bytes, numbers and texts. Once the data runs out every read
// yields zero, so callers never check the length and a short input still drives every call.
class tByteReader {
  public:
    tByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    // True while unread bytes remain; the main loop stops on it.
    bool More() const { return pos_ < size_; }
    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // One selector byte picks the form. An odd selector takes the next byte as signed and divides
    // it by 4, e.g. 0x06 gives 1.5 and 0xFA gives -1.5. An even selector packs eight bytes, most
    // significant first, into a raw double bit pattern, so NaN, infinities and subnormals reach
    // the printers.
    double Number() {
        if (Byte() & 1) return static_cast<int8_t>(Byte()) / 4.0; // small values with fractions
        uint64_t bits = 0;
        // Past the end each byte reads as zero, so a cut-off number keeps its leading bytes and
        // has zeros in its low ones.
        for (int k = 0; k < 8; ++k) bits = (bits << 8) | Byte();
        double v;
        // Copies the bit pattern itself; a cast would convert the integer's value instead.
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // A length byte modulo 40 (0 to 39 characters), then that many raw bytes, so zero bytes and
    // invalid UTF-8 can appear anywhere in the text.
    std::string Text() {
        std::string text;
        const int length = Byte() % 40;
        for (int i = 0; i < length; ++i) text += static_cast<char>(Byte());
        return text;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Aborting makes the fuzzer record a crash, and unlike assert this stays active when NDEBUG is
// defined.
void Check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tByteReader in(data, size);
    const tFixedFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    // Width ranges from 100 to 1120 (100 + 255·4), and the height is fixed at 8000, so
    // line-breaking is exercised at many widths.
    tNotationLayout image(100 + in.Byte() * 4, 8000);
    // The low bit of the next byte switches fraction display of numbers on or off for the whole
    // run.
    canvas.PlotNumbersAsFraction = in.Byte() & 1;
    canvas.SetActiveImage(image);
    canvas.ClearCanvas(kCanvasWhite);
    using C = tCanvasReportProcedures;
    // A pointer-to-member table of the nine line-break transitions between text, single-line
    // equations and equation blocks; case 0 picks one by a byte modulo 9.
    void (C::*const transitions[])() = {&C::NewLineTextToText,
                                        &C::NewLineTextToEQNSingle,
                                        &C::NewLineTextToEQN,
                                        &C::NewLineEQNSingleToText,
                                        &C::NewLineEQNSingleToEQNSingle,
                                        &C::NewLineEQNSingleToEQN,
                                        &C::NewLineEQNToEQN,
                                        &C::NewLineEQNToText,
                                        &C::NewLineEQNToEQNSingle};
    // At most 200 operations, so each run ends even on long inputs. Each step takes one selector
    // byte modulo 24; the value 23 falls to the default branch.
    for (int step = 0; step < 200 && in.More(); ++step) {
        const size_t before = image.Items().size();
        switch (in.Byte() % 24) {
        case 0:
            (canvas.*transitions[in.Byte() % 9])();
            break;
        case 1:
            canvas.PrintText(in.Text());
            break;
        case 2:
            // Passes a value from 0 to 10200 in steps of 40.
            canvas.PrintReportText(in.Byte() * 40);
            break;
        case 3:
            canvas.PrintIndex(in.Text());
            break;
        case 4:
            canvas.PrintPower(in.Text());
            break;
        case 5:
            canvas.PrintGreekLetter(in.Text());
            break;
        case 6:
            canvas.PrintNumber(in.Number());
            break;
        case 7:
            canvas.PrintNumberWithSign(in.Number());
            break;
        case 8:
            canvas.PrintNumberWithBracketsIfNegative(in.Number());
            break;
        case 9:
            canvas.PrintVector({static_cast<float>(in.Number()), static_cast<float>(in.Number()), 0});
            break;
        case 10:
            canvas.BeginSqrt();
            break;
        case 11:
            canvas.EndSqrt();
            break;
        case 12:
            canvas.BeginNumerator();
            break;
        case 13:
            canvas.EndNumerator();
            break;
        case 14:
            canvas.BeginDenominator();
            break;
        case 15:
            canvas.EndDenominator();
            break;
        case 16:
            canvas.BeginFirstVectorRow();
            break;
        case 17:
            canvas.EndVectorRow();
            break;
        case 18:
            // The byte is reinterpreted as signed, so negative values down to -128 are passed as
            // well.
            canvas.PrintLeftMatrixBracket(static_cast<int8_t>(in.Byte()));
            break;
        case 19:
            canvas.NewMatrixLine();
            break;
        case 20:
            canvas.PrintRightMatrixBracket(static_cast<int8_t>(in.Byte()));
            break;
        case 21: {
            // A cleared matrix with one entry taken from input. Rows and columns are signed bytes,
            // so zero and negative sizes reach both printers.
            tGaussMatrix m = ClearGaussMatrix();
            m.m(1, 1) = static_cast<float>(in.Number());
            const int rows = static_cast<int8_t>(in.Byte()), cols = static_cast<int8_t>(in.Byte());
            // An odd byte prints the bare matrix; an even one prints the system of equations, with
            // a text from the input as one of its arguments.
            if (in.Byte() & 1)
                canvas.PrintEquation_MATRIX(m, rows, cols);
            else
                canvas.PrintEquation_LES(m, rows, cols, in.Text(), "mu");
            break;
        }
        case 22:
            // The first argument and the second part of the middle pair come from input; the last
            // pair has an empty second part.
            canvas.PrintEquation_LambdaForDistancePointPlane(in.Text(), {"n", in.Text()}, {"p", ""});
            break;
        default:
            // Only the x component of the second vector varies with the input.
            canvas.PrintCrossProduct(tVector3f{1, 2, 3}, tVector3f{static_cast<float>(in.Number()), 0, 1});
            break;
        }
        // Checked after every single operation, so a step that drops earlier items fails at the
        // operation that caused it.
        Check(image.Items().size() >= before); // measuring never removes what was printed before
    }
    // Trimming runs once after all operations; the content must then fit within the image height,
    // or be empty.
    canvas.TrimImage();
    Check(image.ContentBounds().Bottom <= image.Height || image.ContentBounds().Empty());
    const std::string text = LinearText(image);
    // Building the linear text must return for any layout; its result is not inspected. The line
    // count must not exceed the node count.
    Check(ReportLines(image).size() <= image.Nodes().size());
    (void)text;
    return 0;
}
