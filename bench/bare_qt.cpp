// The floor for start-up and memory: a Qt program that shows one window of
// the main window's size and place with one button, and nothing else.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    auto* button = new QPushButton(QStringLiteral("0"), &window);
    button->setGeometry(8, 8, 105, 25);
    window.setGeometry(317, 270, 123, 112);
    window.show();
    return QApplication::exec();
}
