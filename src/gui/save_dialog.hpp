#pragma once
// The windows' "СОХРАНИТЬ": the file dialog (in Russian) that asks
// where to save a table and in which form, CSV for spreadsheets or PDF as it
// is printed; and the writing of a file in full or not at all.

#include <QByteArray>
#include <QFileDialog>
#include <QString>
#include <optional>
#include <span>

class QWidget;

namespace natlight::gui {

// Kml and Gpx: the route on a map, offered by the route results window only.
enum class SaveFormat { Csv, Pdf, Kml, Gpx };

struct SaveTarget {
  QString path;
  SaveFormat format = SaveFormat::Csv;
};

// The save dialog: Qt's own file dialog (not the desktop's, so that it is
// the same, in Russian, on every desktop and offscreen), over the working
// folder with the suggested name and the forms offered as filters; choosing
// a filter gives the name that filter's suffix.
class SaveDialog : public QFileDialog {
  Q_OBJECT
 public:
  // `withMaps` offers KML and GPX besides CSV and PDF.
  SaveDialog(QWidget* parent, const QString& suggestedName, bool withMaps);

  // The name the window suggested, without a suffix.
  const QString& suggestedName() const { return suggested_; }

  // The file and form chosen, once accepted (nothing when no file is): the
  // form follows the name's suffix (.csv, .pdf, .kml, .gpx), else the chosen
  // filter, whose suffix a bare name then gets.
  std::optional<SaveTarget> target() const;

  // Ends the dialog with `target` as the user's choice, whatever its widgets
  // show (a test answers the dialog so, as a user would have chosen).
  void choose(const SaveTarget& target);

 private:
  struct Format {
    SaveFormat format;
    QString filter;
    QString suffix;
  };
  static std::span<const Format> formats(bool withMaps);
  Format byFilter(const QString& filter) const;

  QString suggested_;
  std::span<const Format> formats_;
  std::optional<SaveTarget> chosen_;
};

// Opens the save dialog over `parent` with `suggestedName` (no suffix) in the
// working folder; nothing when cancelled. `withMaps` offers KML and GPX as
// well.
std::optional<SaveTarget> askSaveTarget(QWidget* parent, const QString& suggestedName, bool withMaps = false);

// Writes `bytes` to `path`, replacing the file whole or leaving it as it was.
// Returns an empty text, or what went wrong for the window's message box.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace natlight::gui
