// SPDX-License-Identifier: GPL-3.0-or-later
// divlan-bench: the speed and memory of every step a player waits for, in
// the game's window and, beside it in the same run, in a conventional window
// of one real Qt button per cell. Start-up, memory and the conventional
// window each run in child processes, so that no figure carries another's
// widgets or heap.

#include <sched.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <climits>
#include <cstdio>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/child_processes.h"
#include "bench/children.h"
#include "bench/game_design.h"
#include "bench/message_box_closer.h"
#include "bench/paint_counter.h"
#include "bench/screen_reader_figures.h"
#include "bench/series.h"
#include "bench/steps.h"
#include "bench/window_driver.h"
#include "model/board_generation.h"
#include "model/board_state.h"
#include "platform/application.h"
#include "platform/qt/qt_window_system.h"
#include "window/Unit1.h"

namespace {

// Runs the whole benchmark, or a single child mode when started with "--child". RunBench measures
// start-up and memory in child processes before it opens a window of its own, then lets the game's
// window and the conventional child take turns round by round. Screen reader figures, small games
// and bare board generation follow, and the series and their ratios are printed at the end.
// Figures go to standard output and progress to standard error. A failed check throws, and main
// turns that into exit code 1.
constexpr int DefaultRounds = 30;
constexpr int MemoryRuns = 3;
constexpr int RepaintsPerRound = 3;
constexpr int ClicksPerRound = 5;
constexpr int SmallGamesPerRound = 3;
constexpr int GenerationsPerRound = 10;

const char* const LossMessage = "Вы проиграли!";

std::string ThisProgram() {
  char path[4096];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  Check(length > 0, "the program's own path is known");
  return std::string(path, static_cast<std::size_t>(length));
}

void Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  // Flushed line by line, so that a reader on a pipe gets each figure at once.
  std::fflush(stdout);
}

void PrintRatio(const Series& a, const Series& b) {
  char line[160];
  // Divides the medians: 300 us against 400 us prints median=0.7500, and a value below 1 means
  // that the first series is the smaller.
  std::snprintf(line, sizeof line, "ratio %s/%s median=%.4f", a.Name().c_str(), b.Name().c_str(),
                a.Median() / b.Median());
  Print(line);
}

struct StartupFigures {
  Series game{"startup", "us"};
  Series peer{"peer_startup", "us"};
  Series peerWindow{"peer_window_startup", "us"};
};

StartupFigures MeasureStartup(const std::string& program, int runs) {
  StartupFigures figures;
  for (int run = 0; run < runs; ++run) {
    // Take turns at going first, so none always follows another.
    Series* const order[] = {&figures.game, &figures.peer, &figures.peerWindow};
    // Must keep the order of the array above, as one index picks from both.
    const char* const modes[] = {"game", "peer", "peer-window"};
    for (int i = 0; i < 3; ++i) {
      // Run 0 goes 0, 1, 2; run 1 goes 1, 2, 0; run 2 goes 2, 0, 1; then it repeats. The places
      // are shared out evenly when the number of runs is a multiple of 3.
      const int which = (run + i) % 3;
      order[which]->Add(TimeStartup(program, modes[which]));
    }
  }
  return figures;
}

struct MemoryFigures {
  Series afterOne{"rss_after_1", "kb"};
  Series afterHundred{"rss_after_100", "kb"};
  // Holds the difference within each run. With runs of 100 to 110, 120 to 125 and 90 to 130 its
  // median is 10, while the medians of the two other series, 100 and 125, are 25 apart.
  Series growth{"growth", "kb"};
};

MemoryFigures MeasureMemory(const std::string& program) {
  MemoryFigures figures;
  for (int run = 0; run < MemoryRuns; ++run) {
    ChildProcess child(program, "memory");
    long kb[2] = {};
    // The child writes two lines, after game 1 and after game 100, so kb[0] and kb[1] are filled
    // in that order. A line that cannot be parsed leaves the value at 0, and an unknown size comes
    // as -1; the check stops on both.
    for (long& value : kb) {
      std::istringstream line(child.ReadLine());
      int games = 0;
      line >> games >> value;
      Check(value > 0, "the child reports its resident memory");
    }
    child.Finish();
    figures.afterOne.Add(static_cast<double>(kb[0]));
    figures.afterHundred.Add(static_cast<double>(kb[1]));
    figures.growth.Add(static_cast<double>(kb[1] - kb[0]));
  }
  return figures;
}

double TimeGeneration(std::int32_t mines) {
  // These globals belong to the model that the open window shows too, so this runs only after the
  // last step in that window.
  BoardCols = BoardRows = BoardCapacity;
  MineCount = mines;
  const Clock::time_point t0 = Clock::now();
  GenerateBoard();
  const double micros = MicrosSince(t0);
  // Counted after the clock has stopped, so checking the board costs the figure nothing.
  int placed = 0;
  for (const auto& column : Board) {
    for (const std::uint8_t cell : column) {
      placed += cell == MineMark;
    }
  }
  // Several draws may hit the same cell, so fewer mines than draws is normal; more would be an
  // error.
  Check(placed > 0 && placed <= mines, "the board holds at most as many mines as draws");
  // Applies only when there are at least as many draws as cells, as with INT_MAX; for fewer draws
  // the first half of the condition already holds.
  Check(mines < BoardCapacity * BoardCapacity || placed == BoardCapacity * BoardCapacity,
        "so many draws put a mine in every cell");
  return micros;
}

// One round of the conventional window in its process; it shows its window
// for the round and hides it again.
void PeerRound(ChildProcess& peer, Series& newGame, Series& reveal) {
  // ReadLine blocks until the child has played, so this process stays idle while the conventional
  // window is measured.
  peer.WriteLine("round");
  std::istringstream line(peer.ReadLine());
  double newGameMicros = 0;
  double revealMicros = 0;
  // Fields that do not parse are left at 0 and fail the check, so an error text from the child
  // never enters the series.
  line >> newGameMicros >> revealMicros;
  Check(newGameMicros > 0 && revealMicros > 0, "the conventional window reports a round");
  newGame.Add(newGameMicros);
  reveal.Add(revealMicros);
}

int RunBench(int argc, char** argv, int rounds) {
  const std::string program = ThisProgram();
  std::fprintf(stderr, "divlan-bench: platform %s, %d rounds\n", qgetenv("QT_QPA_PLATFORM").data(),
               rounds);

  // Both come before the application object below, so this process has no window of its own while
  // those children run.
  const StartupFigures startup = MeasureStartup(program, rounds);
  const MemoryFigures memory = MeasureMemory(program);

  TApplication application(std::make_unique<QtWindowSystem>(argc, argv), argc, argv);
  QWidget& host = OpenGameWindow(application);
  GameDesign game(*Form1);
  // Lives through all the rounds, so its warm-up game is played once and its widgets are built
  // outside the timed rounds.
  ChildProcess peer(program, "peer");
  Check(peer.ReadLine() == "ready", "the conventional window is ready");
  MessageBoxCloser closer(QString::fromUtf8(LossMessage));
  PaintCounter hostPaints(host);

  Series newGame10("new_game_10", "us");
  Series newGame102("new_game_102", "us");
  Series clickCell("click_cell_102", "us");
  Series reveal("reveal_102", "us");
  Series messageBox("message_box", "us");
  Series generate("generate_102", "us");
  Series saturated("generate_saturated", "us");
  Series floor("repaint_floor", "us");
  Series peerNewGame("peer_new_game_102", "us");
  Series peerReveal("peer_reveal_102", "us");

  // One game first, so that the caches are filled and a lost 102 x 102
  // game is on show; the conventional window has played its own.
  TimeNewGame(game, "102", "2000");
  TimeReveal(game, closer);

  for (int round = 0; round < rounds; ++round) {
    newGame102.Add(TimeNewGame(game, "102", "2000"));
    // A full repaint of the board just dealt is the yardstick for the ratios to repaint_floor
    // below.
    for (int i = 0; i < RepaintsPerRound; ++i) {
      floor.Add(TimeFullRepaint(host, hostPaints));
    }
    const std::vector<QPoint> cells = VisibleCells(game, false, game.BoardArea().center());
    // The clicks use the indices 0, 7, 14, 21 and 28, so more than 35 cells are enough for all of
    // them. Steps of 7 keep the clicked cells apart in the list.
    Check(cells.size() > ClicksPerRound * 7, "enough free cells show");
    for (int i = 0; i < ClicksPerRound; ++i) {
      clickCell.Add(TimeCellClick(game, cells[i * 7]));
    }
    // Comes last in the round because it loses the game; the clicks before it need a game still
    // running.
    const RevealTimes lost = TimeReveal(game, closer);
    reveal.Add(lost.reveal);
    messageBox.Add(lost.box);

    PeerRound(peer, peerNewGame, peerReveal);
    ShowAndWait(host);
    std::fprintf(stderr, "divlan-bench: round %d of %d done\n", round + 1, rounds);
  }

  // Ends the conventional child before the screen reader's figures are taken, so that its process
  // is gone by then.
  peer.Finish();
  const ScreenReaderFigures screenReader = MeasureScreenReader(program, rounds);

  // One small game goes untimed, so that the change from 102 x 102 to 10 x 10 is not part of
  // new_game_10.
  TimeNewGame(game, "10", "25");
  TimeReveal(game, closer);
  for (int i = 0; i < rounds * SmallGamesPerRound; ++i) {
    newGame10.Add(TimeNewGame(game, "10", "25"));
    // Its time is dropped; the game is lost so that each timed new game starts from the same
    // state.
    TimeReveal(game, closer);
  }

  for (int round = 0; round < rounds; ++round) {
    for (int i = 0; i < GenerationsPerRound; ++i) {
      // The two kinds alternate, so a slow spell of the machine touches both. They run at the full
      // board size without going through the window.
      generate.Add(TimeGeneration(2000));
      saturated.Add(TimeGeneration(INT_MAX));
    }
  }

  // Pointers avoid copying the series; their order here is the order of the output lines.
  for (const Series* series : std::initializer_list<const Series*>{&startup.game,
                                                                   &startup.peer,
                                                                   &startup.peerWindow,
                                                                   &newGame10,
                                                                   &newGame102,
                                                                   &clickCell,
                                                                   &reveal,
                                                                   &messageBox,
                                                                   &generate,
                                                                   &saturated,
                                                                   &floor,
                                                                   &peerNewGame,
                                                                   &peerReveal,
                                                                   &memory.afterOne,
                                                                   &memory.afterHundred,
                                                                   &screenReader.newGame,
                                                                   &screenReader.reveal,
                                                                   &screenReader.boardNewGame,
                                                                   &screenReader.boardReveal,
                                                                   &screenReader.plainNewGame,
                                                                   &screenReader.plainReveal}) {
    Print(series->Line());
  }
  // The first two compare the designs with each other, the next two compare a step with the bare
  // cost of repainting the window.
  PrintRatio(newGame102, peerNewGame);
  PrintRatio(reveal, peerReveal);
  PrintRatio(newGame102, floor);
  PrintRatio(reveal, floor);
  PrintRatio(startup.game, startup.peer);
  PrintRatio(startup.game, startup.peerWindow);
  PrintRatio(screenReader.newGame, screenReader.plainNewGame);
  PrintRatio(screenReader.reveal, screenReader.plainReveal);
  char growth[96];
  std::snprintf(growth, sizeof growth, "growth rss_after_100-rss_after_1 kb=%.0f",
                memory.growth.Median());
  Print(growth);
  return 0;
}

int Run(int argc, char** argv) {
  // The mode names must match those the parent passes to ChildProcess; TimeStartup adds "-startup"
  // to its own, so "game" arrives here as "game-startup".
  if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
    const std::string mode = argv[2];
    if (mode == "game-startup") {
      return RunGameStartupChild(argc, argv);
    }
    if (mode == "peer-startup") {
      return RunPeerStartupChild(argc, argv);
    }
    if (mode == "peer-window-startup") {
      return RunPeerWindowStartupChild(argc, argv);
    }
    if (mode == "peer") {
      return RunPeerChild(argc, argv);
    }
    if (mode == "window-system") {
      return RunWindowSystemChild(argc, argv, TreeReading::None);
    }
    if (mode == "screen-reader-row") {
      return RunWindowSystemChild(argc, argv, TreeReading::FirstRow);
    }
    if (mode == "screen-reader-board") {
      return RunWindowSystemChild(argc, argv, TreeReading::EveryCell);
    }
    if (mode == "memory") {
      return RunMemoryChild(argc, argv);
    }
    throw std::runtime_error("unknown child mode " + mode);
  }
  int rounds = DefaultRounds;
  if (argc >= 3 && std::strcmp(argv[1], "--rounds") == 0) {
    // Text that is not a number makes stoi throw, which main reports like any other error.
    rounds = std::stoi(argv[2]);
    Check(rounds >= 1, "at least one round");
  }
  return RunBench(argc, argv, rounds);
}

// Keeps this process and every child it starts on the processor it runs on
// now: the designs take turns, so each meets the same processor, caches and
// neighbours rather than whichever the scheduler picks.
void StayOnThisProcessor() {
  const int cpu = sched_getcpu();
  // With the processor unknown, the run goes on without being bound to one.
  if (cpu < 0) {
    return;
  }
  cpu_set_t set;
  CPU_ZERO(&set);
  // A set with a single bit; child processes inherit it when they are spawned, so they need no
  // call of their own.
  CPU_SET(cpu, &set);
  (void)sched_setaffinity(0, sizeof set, &set);
}

}  // namespace

int main(int argc, char** argv) {
  // Children skip this, since they already carry the parent's binding.
  if (argc < 2 || std::strcmp(argv[1], "--child") != 0) {
    StayOnThisProcessor();
  }
  // Set before anything is spawned or any application object exists: Qt reads it when the
  // application is created, and children receive it through their environment. A value from
  // outside is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "divlan-bench: %s\n", error.what());
    return 1;
  }
}
