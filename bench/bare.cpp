// The baseline for start-up: a bare Qt window with a label, of the game window's size and place.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window("Scrivlet");
    window.setGeometry(155, 140, 427, 169);
    window.show();
    return QApplication::exec();
}
