#include "window/simulation_vrax.hpp"

#include "toolkit/default_create.hpp"

void SIMULATION_VRAX::make_and_launch() {
    default_create();
    main_window_ = toolkit::default_create<MAIN_WINDOW>();
    main_window_->show();
    launch();
}
