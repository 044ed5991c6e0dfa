#pragma once

#include <QCoreApplication>

// One application object for the whole fuzzing run; Qt classes expect it.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}
