#pragma once
// Process-wide set-up of the window system for natlight: the Fusion style,
// the design's default font mapped to an installed one, and Qt's own texts
// (standard buttons, print dialog) in Russian.

class QApplication;

namespace natlight::gui {

// Call once right after constructing the QApplication. Returns false when the
// Russian translation of Qt's own texts could not be loaded (English is used).
bool setUpApplication(QApplication& app);

}  // namespace natlight::gui
