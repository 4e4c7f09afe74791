#pragma once
// The take-off windows of the route last solved ("ОКНА ВЫЛЕТА"): for a span
// of dates, every take-off time at a step, whether the flight meets the
// crew's requirements, as a chart of dates against take-off times with the
// windows outlined, and the list of windows under it. The scan runs on a
// worker thread with a progress bar and "ОТМЕНА", so the window never
// freezes. A click on a cell tells that take-off's worst values; "В ЗАДАНИЕ"
// puts its date and time into the route task as if typed. "ПЕЧАТЬ" prints
// the chart and the list on A4, "СОХРАНИТЬ" saves the scan as CSV or the
// printout as PDF.

#include <QDate>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "core/charts/takeoff_chart.hpp"
#include "gui/form.hpp"

class QDateEdit;
class QGraphicsView;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace natlight {

namespace gui {
class ComboList;
class RadioGroup;
class SpinEdit;
class StringGrid;
}  // namespace gui
namespace render {
class ChartPage;
}

class TAstroForm5;

class TScanForm : public gui::Form {
  Q_OBJECT
 public:
  // input: the route input window whose last solve is scanned and which
  // takes a chosen take-off time into its task.
  explicit TScanForm(TAstroForm5* input, QWidget* parent = nullptr);
  ~TScanForm() override;

  QDateEdit* FirstDate;
  QDateEdit* LastDate;
  gui::SpinEdit* StepEdit;       // minutes between take-off times, 1..1440
  gui::ComboList* SkyList;       // the sky condition for the whole span
  QPlainTextEdit* NeedsEdit;     // the requirements, one per line
  gui::RadioGroup* ColourGroup;  // the cells by verdict or by light
  QPushButton* StartBtn;         // "РЕШЕНИЕ"
  QPushButton* CancelBtn;        // "ОТМЕНА": stops a running scan
  QProgressBar* Progress;
  QGraphicsView* ChartView;
  QPlainTextEdit* DetailsEdit;  // the take-off time picked on the chart
  QPushButton* TakeBtn;         // "В ЗАДАНИЕ"
  gui::StringGrid* WindowsGrid;
  QPushButton* PrnBtn;
  QPushButton* SaveBtn;
  QPushButton* ExitBtn;
  QLabel* ModeLabel;

  bool running() const { return worker_.joinable(); }
  // The last finished scan and the request it answered.
  const std::optional<ScanResult>& result() const { return result_; }
  render::ChartPage* page() const { return page_.get(); }
  // Picks a cell of the chart as a click on it does.
  void pickCell(int row, int column);

 protected:
  void FormActivate() override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void StartBtnClick();
  void CancelBtnClick();
  void TakeBtnClick();
  void PrnBtnClick();
  void SaveBtnClick();
  void ColourGroupClick();
  void poll();
  void finish();
  void stopWorker();
  void showChart();
  void fitPage();
  void clearResults();
  void setRunning(bool on);

  TAstroForm5* input_;
  RouteInput scanned_;  // the route as the scan took it
  SolarMode mode_ = SolarMode::Design;
  ScanRequest request_;
  std::optional<ScanResult> result_;
  std::optional<ScanChartData> chart_;
  std::optional<std::size_t> picked_;  // the take-off picked on the chart
  std::unique_ptr<render::ChartPage> page_;
  // The worker and what it hands over: its progress (0..1) while it runs,
  // then its outcome once `done_` is set.
  std::thread worker_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> done_{false};
  std::atomic<double> share_{0.0};
  ScanOutcome outcome_;
  QTimer* poll_;
  bool firstShow_ = true;
};

}  // namespace natlight
