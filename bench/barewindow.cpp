// The yardstick of the benchmark: a bare Qt Widgets program that opens one
// maximised window with one label, and nothing else.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    QLabel label(QStringLiteral("Млекопитающие"), &window);
    window.showMaximized();
    return QApplication::exec();
}
