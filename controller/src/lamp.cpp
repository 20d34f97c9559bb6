/*
 * A lamp is a single flag; switching it is idempotent.
 */
#include "controller/lamp.hpp"

void LAMP::switch_on() {
    on_ = true;
}

void LAMP::switch_off() {
    on_ = false;
}

bool LAMP::is_on() const {
    return on_;
}
