#include "toolkit/environment.hpp"

#include "contract/contract.hpp"
#include "toolkit/application.hpp"

namespace toolkit {

bool ENVIRONMENT::has_application() const {
    return APPLICATION::the_application_ != nullptr;
}

APPLICATION& ENVIRONMENT::application() const {
    contract::require(has_application(), "application_exists", "ENVIRONMENT::application");
    return *APPLICATION::the_application_;
}

}  // namespace toolkit
