// The yardstick of the start-up benchmark: a bare Qt window with one
// QWebEngineView and nothing else, showing a page in the wheel's start color.
#include <QApplication>
#include <QWebEngineView>

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWebEngineView view;
    view.resize(541, 449);
    view.show();
    view.setHtml(QStringLiteral("<html><body style=\"background:#3366FF\"></body></html>"));
    return QApplication::exec();
}
