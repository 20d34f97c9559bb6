#pragma once

#include "toolkit/default_create.hpp"
#include "window/main_window.hpp"

#include <memory>

#include <gtest/gtest.h>

// A fresh main window for every test, made as the application makes it.
class WindowTest : public ::testing::Test {
  protected:
    MAIN_WINDOW& window() { return *window_; }

  private:
    std::unique_ptr<MAIN_WINDOW> window_ = toolkit::default_create<MAIN_WINDOW>();
};
