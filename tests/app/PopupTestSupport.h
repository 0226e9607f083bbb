// Shared helpers of the popup tests: the Qt application object (created once, whoever asks first).
#pragma once

#include <QApplication>

inline QApplication& PopupTestApplication() {
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may be gone by the time static destructors run.
    if (!QApplication::instance()) new QApplication(argc, argv);
    return *static_cast<QApplication*>(QApplication::instance());
}

// Constructed before any member that needs the application.
struct PopupTestApplicationHolder {
    PopupTestApplicationHolder() { PopupTestApplication(); }
};
