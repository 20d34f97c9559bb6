/*
 * Finds the toolkit's application through the process's Qt application. A Qt application that is
 * not the toolkit's counts as none.
 */
#include "toolkit/environment.hpp"

#include "contract/contract.hpp"
#include "qt_application.hpp"

namespace toolkit {

bool ENVIRONMENT::has_application() const {
    return QT_APPLICATION::of_process() != nullptr;
}

APPLICATION& ENVIRONMENT::application() const {
    contract::require(has_application(), "application_exists", "ENVIRONMENT::application");
    return QT_APPLICATION::of_process()->application();
}

}  // namespace toolkit
