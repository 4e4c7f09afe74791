#pragma once
// The whole program as the entry point builds it: every window created once,
// in start-up order, each window's creation step run; then the main window
// shown until it closes. Tests build it the same way.

#include <memory>

#include "windows/main_window.hpp"

namespace natlight {

class Program {
 public:
  Program();
  ~Program();

  // Shows and activates the main window; returns when it has closed.
  int run();

  TMainForm* MainForm() const { return main_.get(); }
  gui::Form* AstroForm2() const { return form2_; }
  gui::Form* AstroForm3() const { return form3_; }
  gui::Form* AstroForm4() const { return form4_; }
  gui::Form* AstroForm5() const { return form5_; }
  gui::Form* AstroForm6() const { return form6_; }
  gui::Form* AstroForm7() const { return form7_; }

 private:
  std::unique_ptr<TMainForm> main_;  // owns the other windows
  gui::Form* form2_ = nullptr;
  gui::Form* form3_ = nullptr;
  gui::Form* form4_ = nullptr;
  gui::Form* form5_ = nullptr;
  gui::Form* form6_ = nullptr;
  gui::Form* form7_ = nullptr;
};

}  // namespace natlight
