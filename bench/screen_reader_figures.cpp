#include "bench/screen_reader_figures.h"

#include <QByteArray>
#include <QtGlobal>
#include <initializer_list>
#include <memory>
#include <sstream>

#include "bench/child_processes.h"
#include "bench/private_display.h"
#include "bench/window_driver.h"

namespace {

// One round of a window-system child: each series gets the next figure of
// the line it says.
void Round(ChildProcess& child, std::initializer_list<Series*> series) {
  child.WriteLine("round");
  std::istringstream line(child.ReadLine());
  for (Series* each : series) {
    double micros = 0;
    line >> micros;
    Check(micros > 0, "the window-system child reports " + each->Name());
    each->Add(micros);
  }
}

}  // namespace

ScreenReaderFigures MeasureScreenReader(const std::string& program, int rounds) {
  std::unique_ptr<PrivateDisplay> ownDisplay;
  std::string display = qEnvironmentVariable("DISPLAY").toStdString();
  if (qgetenv("QT_QPA_PLATFORM") != "xcb" || display.empty()) {
    ownDisplay = std::make_unique<PrivateDisplay>();
    display = ownDisplay->Name();
  }
  const ChildSetup plain{{}, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display}}};
  ChildSetup listening = plain;
  listening.wrapper = {"dbus-run-session", "--"};
  listening.environment.emplace_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

  ScreenReaderFigures figures;
  ChildProcess rowReader(program, "screen-reader-row", listening);
  Check(rowReader.ReadLine() == "ready 1", "assistive technology listens to the window");
  ChildProcess boardReader(program, "screen-reader-board", listening);
  Check(boardReader.ReadLine() == "ready 1", "assistive technology listens to the window");
  ChildProcess without(program, "window-system", plain);
  Check(without.ReadLine() == "ready 0", "no assistive technology listens to the other window");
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
