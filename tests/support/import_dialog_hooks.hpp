#pragma once
// The route input window's import dialog answered for a window test, through
// the modal watch like every other box: the answer gets what the dialog
// offers and returns what the user types into its fields before
// "ЗАГРУЗИТЬ", or nothing for "ОТМЕНА".
//
//   answerImport([&](const ImportRequest& offered) {
//     ImportRequest r = offered;
//     r.file = QDir::current().absoluteFilePath("plan.gpx");
//     return std::optional(r);
//   });
//   QTest::mouseClick(f.ImportBtn, Qt::LeftButton);

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <optional>

#include "support/gui_testing.hpp"
#include "windows/route_import_dialog.hpp"

namespace natlight::testsupport {

using ImportAnswer = std::function<std::optional<ImportRequest>(const ImportRequest& offered)>;

inline int answerImport(ImportAnswer answer) {
  return gui::testing::expectModal(
      [answer = std::move(answer)](QDialog* d) {
        auto* dialog = static_cast<ImportDialog*>(d);
        const ImportRequest offered = dialog->request();
        const std::optional<ImportRequest> typed = answer(offered);
        const char* button = typed ? "BtnOk" : "BtnCancel";
        if (typed) {
          for (const auto& [name, text] : {std::pair{"importFile", typed->file},
                                           {"importIcao", typed->icao},
                                           {"importSpeed", typed->speed},
                                           {"importHeight", typed->height}}) {
            auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
            QVERIFY2(edit, name);
            if (edit->text() != text) gui::testing::retype(edit, text);
            QCOMPARE(edit->text(), text);
          }
        }
        auto* b = dialog->findChild<QAbstractButton*>(QString::fromLatin1(button));
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
      },
      &ImportDialog::staticMetaObject);
}

}  // namespace natlight::testsupport
