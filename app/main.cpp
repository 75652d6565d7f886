#include "app/mammalsquiz.h"
#include "app/startup.h"

#include <QApplication>

#include <cstdlib>

int main(int, char *argv[])
{
    if (!displayAvailable())
        return EXIT_FAILURE;
    int qtArgc = 1; // the quiz takes no arguments, and Qt is given none either
    QApplication application(qtArgc, argv);
    return runProject(mammalsQuiz);
}
