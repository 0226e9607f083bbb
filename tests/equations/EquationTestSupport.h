// Shared helpers of the equation tests: the Qt application object and a canvas fixture that records the
// printed texts.
#pragma once

#include "TavikCanvasProcedures.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <vector>

inline QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "test_equations";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may be gone by the time static destructors run.
    if (!QApplication::instance()) new QApplication(argc, argv);
    return *static_cast<QApplication*>(QApplication::instance());
}

// Constructed before any member that touches fonts.
struct TestApplicationHolder {
    TestApplicationHolder() { TestApplication(); }
};

class CanvasFixture : public ::testing::Test {
  protected:
    TestApplicationHolder applicationHolder;
    void SetUp() override {
        canvas.SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        canvas.TextTrace = [this](const tCanvasTextEvent& e) { printed.push_back(e); };
        canvas.SetActiveImage(&image);
    }
    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        for (const auto& e : printed) texts.push_back(e.Text);
        return texts;
    }
    QImage image{774, 93, QImage::Format_RGB32};
    tCanvasEQNProcedures canvas;
    std::vector<tCanvasTextEvent> printed;
};
