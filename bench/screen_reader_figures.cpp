// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/screen_reader_figures.h"

#include <QByteArray>
#include <QtGlobal>
#include <cctype>
#include <initializer_list>
#include <memory>
#include <sstream>

#include "bench/child_processes.h"
#include "bench/private_display.h"
#include "bench/window_driver.h"

namespace {

// The next line the child says. The daemons of its D-Bus session share its
// output, and one of them greets on it: lines of theirs are passed over.
std::string ReadReport(ChildProcess& child) {
  for (;;) {
    std::string line = child.ReadLine();
    // A report starts with "ready" or a digit. The test for an empty line comes before line[0] is
    // looked at.
    if (line.starts_with("ready") || (!line.empty() && std::isdigit(line[0]) != 0)) {
      return line;
    }
  }
}

// One round of a window-system child: each series gets the next figure of
// the line it says.
void Round(ChildProcess& child, std::initializer_list<Series*> series) {
  child.WriteLine("round");
  // A reply of "812.5 430.0" adds 812.5 to the first series and 430.0 to the second, so the list
  // must be in the child's order.
  std::istringstream line(ReadReport(child));
  for (Series* each : series) {
    // Starting from zero makes a missing or unreadable figure fail the check below instead of
    // being recorded.
    double micros = 0;
    line >> micros;
    Check(micros > 0, "the window-system child reports " + each->Name());
    each->Add(micros);
  }
}

void ExpectReady(ChildProcess& child, const std::string& listening, const std::string& what) {
  // The whole line is compared, so a child that is ready but in the wrong listening state fails as
  // well.
  const std::string said = ReadReport(child);
  Check(said == "ready " + listening, what + " (the child said \"" + said + "\")");
}

}  // namespace

ScreenReaderFigures MeasureScreenReader(const std::string& program, int rounds) {
  // Declared before the children, so it is destroyed after them and the server outlives its
  // clients, even when a check throws.
  std::unique_ptr<PrivateDisplay> ownDisplay;
  std::string display = qEnvironmentVariable("DISPLAY").toStdString();
  if (qgetenv("QT_QPA_PLATFORM") != "xcb" || display.empty()) {
    ownDisplay = std::make_unique<PrivateDisplay>();
    display = ownDisplay->Name();
  }
  // All three children share this display and platform. The listening ones add just the D-Bus
  // session and the accessibility switch.
  const ChildSetup plain{{}, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display}}};
  ChildSetup listening = plain;
  listening.wrapper = {"dbus-run-session", "--"};
  listening.environment.emplace_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

  ScreenReaderFigures figures;
  ChildProcess rowReader(program, "screen-reader-row", listening);
  // Each child is waited for before the next one starts, and all are ready before the first round,
  // so no start-up work falls into a figure.
  ExpectReady(rowReader, "1", "a screen reader reading the first row listens");
  ChildProcess boardReader(program, "screen-reader-board", listening);
  ExpectReady(boardReader, "1", "a screen reader reading every cell listens");
  ChildProcess without(program, "window-system", plain);
  ExpectReady(without, "0", "no screen reader listens to the plain window");
  // Round waits for a child's reply before the next child is asked, so the rounds do not overlap,
  // and a slow spell of the machine tends to touch all the series.
  for (int round = 0; round < rounds; ++round) {
    Round(rowReader, {&figures.newGame, &figures.reveal});
    Round(boardReader, {&figures.boardNewGame, &figures.boardReveal});
    Round(without, {&figures.plainNewGame, &figures.plainReveal});
  }
  rowReader.Finish();
  boardReader.Finish();
  without.Finish();
  return figures;
}
