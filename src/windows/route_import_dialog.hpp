#pragma once
// The route input window's "ИМПОРТ": where the flight plan comes from (a file
// of a planning program, or an ICAO route typed or pasted) and the speed and
// flight height for the points the plan gives none, prefilled with the
// grid's.

#include <QDialog>
#include <QString>
#include <optional>

class QLineEdit;
class QWidget;

namespace natlight {

struct ImportRequest {
  QString file;    // a plan file, or empty
  QString icao;    // an ICAO route, taken when no file is given
  QString speed;   // km/h, as typed
  QString height;  // m, as typed
};

// The import dialog. Its fields are named importFile, importIcao,
// importSpeed and importHeight, its buttons BtnOk ("ЗАГРУЗИТЬ") and
// BtnCancel ("ОТМЕНА").
class ImportDialog : public QDialog {
  Q_OBJECT
 public:
  ImportDialog(QWidget* parent, const ImportRequest& prefilled);
  // What the fields hold, trimmed.
  ImportRequest request() const;

 private:
  QLineEdit* file_;
  QLineEdit* icao_;
  QLineEdit* speed_;
  QLineEdit* height_;
};

// Opens the import dialog over `parent`, prefilled with `prefilled`; nothing
// when cancelled.
std::optional<ImportRequest> askImport(QWidget* parent, const ImportRequest& prefilled);

}  // namespace natlight
