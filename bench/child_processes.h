// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

// How a child process is started beyond its mode: a command that runs it
// (such as a private D-Bus session), and variables set in its environment.
struct ChildSetup {
  std::vector<std::string> wrapper;
  std::vector<std::pair<std::string, std::string>> environment;
};

// Runs this program again as a child process in one of its child modes
// ("--child <mode>"), tells it what to do and reads what it says, line by
// line.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::string& mode, const ChildSetup& setup = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void WriteLine(const std::string& line);
  // The next line the child writes, without its newline; throws when the
  // child ends first.
  std::string ReadLine();
  // Waits for the child; throws unless it exited with 0.
  void Finish();

 private:
  int pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffer_;
};

// Microseconds from the start of a child process to its first frame
// painted: mode "game" or "peer".
double TimeStartup(const std::string& program, const std::string& mode);
