// Golden-picture comparison of the application tests: the shared comparison with the goldens in tests/app.
#include "AppGoldenPictures.h"

#include "TavikGoldenImage.h"

::testing::AssertionResult MatchesAppGolden(const QImage& ActualImage, const std::string& Name) {
    return MatchesGoldenImage(ActualImage, QStringLiteral(K3D_SOURCE_DIR "/tests/app/golden/"), Name);
}
