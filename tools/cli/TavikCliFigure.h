// The figure command of kelvarion3d-cli: the scene as a worksheet figure in SVG.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Page sizes of the command's figures in pixels (1/96 inch): the perspective of the project's camera, and
// the Schrägbild 20 cm × 15 cm, at 100 % when the scene fits (FitSchraegbild).
constexpr int kCliFigureWidth = 1280, kCliFigureHeight = 800;
constexpr int kCliSchraegbildWidth = 756, kCliSchraegbildHeight = 567;

// figure FILE OUT.svg [--schraegbild] [--bw] [--paper] [--no-axes]
int FigureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
