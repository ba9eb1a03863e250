// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/children.h"

#include <unistd.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QColor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include "bench/game_design.h"
#include "bench/message_box_closer.h"
#include "bench/paint_counter.h"
#include "bench/peer_board.h"
#include "bench/peer_design.h"
#include "bench/peer_window.h"
#include "bench/steps.h"
#include "bench/window_driver.h"
#include "platform/application.h"
#include "platform/qt/qt_form_host.h"
#include "platform/qt/qt_window_system.h"
#include "window/Unit1.h"

namespace {

// Holds the bodies of the benchmark's child modes, which report to the parent through Say, one
// line at a time. The start-up children queue ReportFirstFrame, enter the event loop and leave it
// once the frame is reported and checked. The conventional and window-system children play a
// warm-up game, say "ready" and then play one game for each "round" read, until the input ends or
// holds something else. The memory child plays its games without orders.
void Say(const std::string& line) {
  const std::string text = line + "\n";
  (void)!write(STDOUT_FILENO, text.data(), text.size());
}

using PixelCheck = std::function<std::string(QWidget& window)>;

// Once the event loop runs: waits for the window's first frame on the
// screen, says so, checks a pixel of it and ends the loop.
void ReportFirstFrame(QWidget& window, PaintCounter& paints, PixelCheck check) {
  // Until the window has a native handle and is exposed, the check queues itself again, which lets
  // the event loop go on delivering the events that show the window. The references stay valid
  // because the callers keep window and counter on their stack until the loop ends.
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr || !handle->isExposed()) {
    QTimer::singleShot(0, [&window, &paints, check] { ReportFirstFrame(window, paints, check); });
    return;
  }
  FinishPaint(window);
  // With no paint counted yet, one is forced, and sync waits until the window system has handled
  // it.
  if (paints.Paints() == 0) {
    window.repaint();
    QGuiApplication::sync();
  }
  // Said before the pixel check, because the parent stops its clock at this line.
  Say("painted");
  const std::string problem = check(window);
  Say(problem.empty() ? "ok" : problem);
  QCoreApplication::exit(0);
}

bool Near(QColor a, QColor b) {
  // Adds up the differences of the three channels: F0F0F0 against EEEEEE gives 2 + 2 + 2 = 6 and
  // passes, against EDEDED gives 9 and fails.
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue()) <=
         6;
}

// Reads the name of every node under `iface`. Of a table it reads every
// cell, or as a screen reader meeting a large one does, its first row.
void ReadTree(QAccessibleInterface* iface, bool everyCell) {
  (void)iface->text(QAccessible::Name);
  // Asking for a name or a child makes Qt build what it needs to answer; the text itself is
  // dropped.
  int count = iface->childCount();
  // For a 102 x 102 table this cuts 10404 cells to the first 102. The limit applies only where the
  // node has a table interface; other nodes are read in full.
  if (const QAccessibleTableInterface* table = iface->tableInterface(); table && !everyCell) {
    count = std::min(count, table->columnCount());
  }
  for (int i = 0; i < count; ++i) {
    if (QAccessibleInterface* child = iface->child(i)) {
      ReadTree(child, everyCell);
    }
  }
}

// Starts the accessibility bus as a desktop session does; Qt's bridge joins
// it from the event loop once it runs.
bool WaitForAssistiveTechnology() {
  // A missing session bus or a service that does not start gives false at once, without the wait
  // below.
  QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
  if (bus == nullptr || !bus->startService("org.a11y.Bus").isValid()) {
    return false;
  }
  // Up to 2000 turns of 10 ms, so about 20 seconds at the least before giving up. Events are
  // processed in each turn because the bridge is activated through them.
  for (int i = 0; i < 2000 && !QAccessible::isActive(); ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  return QAccessible::isActive();
}

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  // Reads the first word of each line and skips the rest, until "VmRSS:" is followed by its
  // number. Without such a line the result is -1, which the parent's check for a positive value
  // rejects.
  while (status >> key) {
    if (key == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(1 << 16, '\n');
  }
  return -1;
}

// Where the game's window stands: in the middle of the desktop.
void PlaceMidDesktop(QWidget& window) {
  // On a desktop 800 wide a window 791 wide goes to x = (800 - 791) / 2 = 4; one larger than the
  // desktop goes to 0 rather than to a negative position.
  const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
  window.move(std::max(0, (desktop.width() - window.width()) / 2),
              std::max(0, (desktop.height() - window.height()) / 2));
}

// The empty 10 x 10 board whose top-left corner is at `board`: a light grey
// first cell and a silver line; what is wrong with it, or nothing.
std::string BoardProblem(QWidget& window, QPoint board) {
  // The offset (5, 5) lies inside the first cell and (20, 5) on the line to its right; both must
  // match, so a blank window does not pass as a board.
  if (!Near(ScreenPixel(window, board + QPoint(5, 5)), QColor(0xF0, 0xF0, 0xF0)) ||
      !Near(ScreenPixel(window, board + QPoint(20, 5)), QColor(0xC0, 0xC0, 0xC0))) {
    return "the first frame shows no board";
  }
  return {};
}

}  // namespace

int RunGameStartupChild(int argc, char** argv) {
  TApplication application(std::make_unique<QtWindowSystem>(argc, argv), argc, argv);
  application.CreateForm(Form1);
  QWidget& host = *HostWidget(*Form1);
  PaintCounter paints(host);
  // Queued before Run so that it fires inside the event loop: exit, which ends the report, has no
  // effect on a loop that has not started.
  QTimer::singleShot(0, [&] {
    ReportFirstFrame(host, paints, [](QWidget& window) {
      return BoardProblem(window, {Form1->DrawGrid1->FormLeft(), Form1->DrawGrid1->FormTop()});
    });
  });
  return application.Run();
}

int RunPeerStartupChild(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(791, 675);
  PaintCounter paints(window);
  window.show();
  QTimer::singleShot(0, [&] {
    ReportFirstFrame(window, paints, [](QWidget& shown) -> std::string {
      // There is no board in this window, so its palette's background colour is what proves that
      // the frame reached the screen.
      if (!Near(ScreenPixel(shown, {10, 10}), shown.palette().color(QPalette::Window))) {
        return "the first frame shows no background";
      }
      return {};
    });
  });
  return QApplication::exec();
}

int RunPeerWindowStartupChild(int argc, char** argv) {
  QApplication application(argc, argv);
  PeerWindow window;
  PlaceMidDesktop(window);
  PaintCounter paints(window);
  window.show();
  window.Start().setFocus();
  QTimer::singleShot(0, [&] {
    ReportFirstFrame(window, paints, [](QWidget& shown) {
      const auto& peer = static_cast<PeerWindow&>(shown);
      // The board may sit inside other widgets, so its corner is mapped to the window's
      // coordinates, in which ScreenPixel is asked.
      return BoardProblem(shown, peer.Board().mapTo(&shown, QPoint(0, 0)));
    });
  });
  return QApplication::exec();
}

int RunPeerChild(int argc, char** argv) {
  QApplication application(argc, argv);
  PeerWindow window;
  PlaceMidDesktop(window);
  PeerDesign peer(window);
  MessageBoxCloser closer(QString::fromUtf8("Вы проиграли!"));
  ShowAndWait(window);
  // This untimed game bears the costs of first use; the parent waits for "ready" before it asks
  // for a round.
  TimeNewGame(peer, "102", "2000");
  TimeReveal(peer, closer);
  HideWindow(window);
  Say("ready");
  std::string order;
  // The end of input, which ChildProcess::Finish brings about, ends the loop and gives the exit
  // code 0 that it checks for.
  while (std::getline(std::cin, order) && order == "round") {
    ShowAndWait(window);
    const double newGame = TimeNewGame(peer, "102", "2000");
    const double reveal = TimeReveal(peer, closer).reveal;
    HideWindow(window);
    Say(std::to_string(newGame) + " " + std::to_string(reveal));
  }
  return 0;
}

int RunWindowSystemChild(int argc, char** argv, TreeReading reading) {
  TApplication application(std::make_unique<QtWindowSystem>(argc, argv), argc, argv);
  // The bus is contacted only when the variable is set; without it the child reports "ready 0" and
  // reads no tree.
  const bool listening =
      qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") && WaitForAssistiveTechnology();
  QWidget& host = OpenGameWindow(application);
  GameDesign game(*Form1);
  MessageBoxCloser closer(QString::fromUtf8("Вы проиграли!"));
  // Called between the timed steps, so the reading itself is not in the figures, only its effect
  // on the step that follows.
  const auto read = [&] {
    if (listening && reading != TreeReading::None) {
      ReadTree(QAccessible::queryAccessibleInterface(&host), reading == TreeReading::EveryCell);
    }
  };
  TimeNewGame(game, "102", "2000");
  TimeReveal(game, closer);
  // The other children's windows share the X server and its middle: each
  // shows its own only for its round.
  HideWindow(host);
  Say(std::string("ready ") + (listening ? "1" : "0"));
  std::string order;
  while (std::getline(std::cin, order) && order == "round") {
    ShowAndWait(host);
    read();
    const double newGame = TimeNewGame(game, "102", "2000");
    read();
    const double reveal = TimeReveal(game, closer).reveal;
    HideWindow(host);
    Say(std::to_string(newGame) + " " + std::to_string(reveal));
  }
  return 0;
}

int RunMemoryChild(int argc, char** argv) {
  TApplication application(std::make_unique<QtWindowSystem>(argc, argv), argc, argv);
  OpenGameWindow(application);
  GameDesign game(*Form1);
  MessageBoxCloser closer(QString::fromUtf8("Вы проиграли!"));
  for (int games = 1; games <= 100; ++games) {
    TimeNewGame(game, "102", "2000");
    TimeReveal(game, closer);
    // The first game has already created what later games can reuse, so the difference between the
    // two reports shows what 99 more games add.
    if (games == 1 || games == 100) {
      Say(std::to_string(games) + " " + std::to_string(ResidentKb()));
    }
  }
  return 0;
}
