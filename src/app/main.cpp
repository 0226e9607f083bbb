// Program entry: starts the Qt application and opens the main window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Morvane");
    QApplication::setApplicationName("Kelvarion3D");
    QLabel window(QStringLiteral("Kelvarion3D wird gerade gebaut."));
    window.setWindowTitle(QStringLiteral("Kelvarion3D"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(640, 400);
    window.showMaximized();
    return QApplication::exec();
}
