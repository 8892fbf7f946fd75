#include "errorreport.h"
#include "platformchoice.h"
#include "windowinstances.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    traven::choosePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("traven"));
    QApplication::setApplicationVersion(QStringLiteral(TRAVEN_DISPLAY_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TRAVEN_APP_ID));

    traven::WindowInstances windows(traven::reportRunTimeFailure);
    windows.form1().show();
    return QApplication::exec();
}
