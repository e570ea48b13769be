#pragma once

#include <QApplication>
#include <QTest>

// main() for tests that use Qt WebEngine: the engine needs shared OpenGL
// contexts set before the application object exists.
#define HUEVANE_WEB_TEST_MAIN(TestClass)                                                   \
    int main(int argc, char* argv[]) {                                                     \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                        \
        QApplication app(argc, argv);                                                      \
        TestClass test;                                                                    \
        return QTest::qExec(&test, argc, argv);                                            \
    }
