// Comparison of pictures of the program's panels and frames with golden pictures in tests/app/golden.
#pragma once

#include <QImage>

#include <gtest/gtest.h>

#include <string>

// Same size, at most 1 % of the pixels off by more than 48 in a channel and a mean difference below 2. On
// failure the actual picture and a difference picture go to <build>/golden-failures/. With
// K3D_UPDATE_GOLDEN=1 in the environment the golden picture is (re)written instead.
::testing::AssertionResult MatchesAppGolden(const QImage& Actual, const std::string& Name);
