#pragma once
// The route input window's "ИМПОРТ": where the flight plan comes from (a file
// of a planning program, or an ICAO route typed or pasted) and the speed and
// flight height for the points the plan gives none, prefilled with the
// grid's.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace natlight {

struct ImportRequest {
  QString file;    // a plan file, or empty
  QString icao;    // an ICAO route, taken when no file is given
  QString speed;   // km/h, as typed
  QString height;  // m, as typed
};

// Opens the import dialog over `parent`, prefilled with `prefilled`; nothing
// when cancelled.
std::optional<ImportRequest> askImport(QWidget* parent, const ImportRequest& prefilled);

// Replaces the dialog (tests): the hook gets the prefilled request and
// answers as the dialog would. An empty hook restores the real dialog.
using ImportDialogHook = std::function<std::optional<ImportRequest>(const ImportRequest& prefilled)>;
void setImportDialogHook(ImportDialogHook hook);

}  // namespace natlight
