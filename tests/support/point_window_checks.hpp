#pragma once
// Checks every point-task window passes alike (the daily events, sun
// position and month windows): the precise mode's mark and its refusal of a
// date the real calendar lacks. Each takes the window and the solve the
// window calls, so a window's test states only what is its own.

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include "core/astro/solar_mode.hpp"
#include "support/gui_testing.hpp"
#include "support/window_fixture.hpp"

namespace natlight::testsupport {

// The mark follows the mode: hidden by default, shown once the window is
// told the precise mode, hidden again in the default mode.
template <class Window>
void checkModeMarkFollowsTheMode(Window& w) {
  QVERIFY(w.ModeLabel->isHidden());
  w.setSolarMode(SolarMode::Precise);
  QVERIFY(w.ModeLabel->isVisible());
  QCOMPARE(w.ModeLabel->text(), QStringLiteral("ТОЧНЫЙ РАСЧЕТ"));
  w.setSolarMode(SolarMode::Design);
  QVERIFY(w.ModeLabel->isHidden());
}

// In the precise mode 29 February 1900, typed before any solve (so that no
// stored inputs come back as the box closes), is refused with the core's
// words; the typed date stays, and the focus goes to the day as after every
// other refusal it goes to the field refused. Leaves the window in the
// precise mode.
template <class Window, class Solve>
void checkPreciseModeRefusesAMissingLeapDay(Window& w, QAbstractButton* solveButton, Solve solve) {
  w.setSolarMode(SolarMode::Precise);
  gui::testing::retype(w.God, "1900");
  gui::testing::pick(w.ComboBoxNm, 1);
  gui::testing::retype(w.Day, "29");
  const auto refused = solve(w.input(), SolarMode::Precise);
  QVERIFY(RefusalOf(refused));
  QCOMPARE(RefusalOf(refused)->message, Message::DateNotInRealCalendar);
  solveButton->setFocus();
  auto box = expectWarning();
  QTest::mouseClick(solveButton, Qt::LeftButton);
  QCOMPARE(*box, refusalBox(*RefusalOf(refused)));
  QCOMPARE(w.Day->Value(), 29);
  QCOMPARE(w.God->Value(), 1900);
  QCOMPARE(w.focusWidget(), w.Day);
  // The day is selected, so the next digits typed replace it.
  gui::testing::typeText(w.Day, QStringLiteral("28"));
  QCOMPARE(w.Day->text().trimmed(), QStringLiteral("28"));
}

}  // namespace natlight::testsupport
