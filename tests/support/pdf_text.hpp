#pragma once
// Reads a PDF back as text with poppler's pdftotext and pdfinfo, for the
// tests of the Qt printer and of printing from the windows.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace natlight::testsupport {

// A program's standard output, or "<program failed>".
inline QString runProgram(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(program);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext -layout keeps the reading order; blanks between words vary with
// the fonts, so runs of blanks are compared as one.
inline QString collapsed(const QString& s) {
  return QString(s).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

// The text of one page (1, 2, ...) or of all pages (0), blanks collapsed.
inline QString pdfText(const QString& path, int page = 0) {
  QStringList args{QStringLiteral("-layout")};
  if (page > 0)
    args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
  args << path << QStringLiteral("-");
  return collapsed(runProgram(QStringLiteral("pdftotext"), args));
}

inline int pdfPages(const QString& path) {
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                     .match(runProgram(QStringLiteral("pdfinfo"), {path}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace natlight::testsupport
