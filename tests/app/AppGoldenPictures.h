// Comparison of pictures of the program's panels and frames with golden pictures in tests/app/golden.
#pragma once

#include <QImage>

#include <gtest/gtest.h>

#include <string>

// Compares with tests/app/golden/<Name>.png through the shared golden comparison (TavikGoldenImage.h).
::testing::AssertionResult MatchesAppGolden(const QImage& Actual, const std::string& Name);
