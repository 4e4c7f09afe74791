/*
 * Applies the Fusion style and the design's default font, then loads Qt's Russian texts; only that
 * loading decides the result.
 */
#include "gui/application.hpp"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include "gui/controls.hpp"

namespace natlight::gui {

bool setUpApplication(QApplication& app) {
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
  app.setFont(designFont(QStringLiteral("MS Sans Serif"), 13));
  // Parented to the application, so the translator outlives this call.
  auto* translator = new QTranslator(&app);
  bool ok = translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (ok) app.installTranslator(translator);
  return ok;
}

}  // namespace natlight::gui
