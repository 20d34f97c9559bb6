#pragma once

#include <QApplication>

namespace toolkit {

class APPLICATION;

// The Qt side of the application. Qt keeps the process's one instance, and
// through it the environment finds the toolkit's application.
class QT_APPLICATION final : public QApplication {
  public:
    // argc and argv must outlive the Qt application.
    QT_APPLICATION(int& argc, char** argv, APPLICATION& application);

    APPLICATION& application() const { return application_; }
    // The process's Qt application, or nullptr while there is none of the toolkit's.
    static QT_APPLICATION* of_process();

  private:
    APPLICATION& application_;
};

}  // namespace toolkit
