#pragma once
// The windows' "СОХРАНИТЬ": the system file dialog (in Russian) that asks
// where to save a table and in which form, CSV for spreadsheets or PDF as it
// is printed; and the writing of a file in full or not at all.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace natlight::gui {

// Kml and Gpx: the route on a map, offered by the route results window only.
enum class SaveFormat { Csv, Pdf, Kml, Gpx };

struct SaveTarget {
  QString path;
  SaveFormat format = SaveFormat::Csv;
};

// Opens the save dialog over `parent` with `suggestedName` (no suffix) in the
// working folder; nothing when cancelled. The form follows the name's suffix
// (.csv, .pdf), else the chosen filter, whose suffix a bare name then gets.
// `withMaps` offers KML and GPX as well (.kml, .gpx).
std::optional<SaveTarget> askSaveTarget(QWidget* parent, const QString& suggestedName, bool withMaps = false);

// Replaces the dialog (tests): the hook gets the suggested name and answers
// as the dialog would. An empty hook restores the real dialog.
using SaveDialogHook = std::function<std::optional<SaveTarget>(const QString& suggestedName)>;
void setSaveDialogHook(SaveDialogHook hook);

// Writes `bytes` to `path`, replacing the file whole or leaving it as it was.
// Returns an empty text, or what went wrong for the window's message box.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace natlight::gui
