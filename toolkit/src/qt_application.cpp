/*
 * Ties a Qt application to the toolkit's application so the environment can find it.
 */
#include "qt_application.hpp"

#include <QCoreApplication>

namespace toolkit {

QT_APPLICATION::QT_APPLICATION(int& argc, char** argv, APPLICATION& application)
    : QApplication(argc, argv), application_(application) {}

QT_APPLICATION* QT_APPLICATION::of_process() {
    // Gives nullptr when no instance exists or it is another kind.
    return dynamic_cast<QT_APPLICATION*>(QCoreApplication::instance());
}

}  // namespace toolkit
