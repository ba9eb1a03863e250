// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/child_processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "bench/window_driver.h"

// Starts the benchmark's own program again with "--child <mode>" and talks to it over two pipes,
// orders to its standard input and answers from its standard output, one line each. The
// ChildProcess constructor builds the pipes, arguments and environment and spawns; WriteLine and
// ReadLine then carry the exchange, and Finish ends the input and checks the exit status.
// TimeStartup goes through that sequence for a single child and stops its clock at the first line.
extern char** environ;

namespace {

// The environment, with the setup's variables put in place of any of the
// same name.
std::vector<std::string> ChildEnvironment(const ChildSetup& setup) {
  std::vector<std::string> variables;
  for (char** each = environ; *each != nullptr; ++each) {
    const std::string variable = *each;
    // "PATH=/bin" gives "PATH"; an entry without '=' is taken whole, since find then returns npos.
    const std::string name = variable.substr(0, variable.find('='));
    bool replaced = false;
    for (const auto& [setName, value] : setup.environment) {
      replaced = replaced || setName == name;
    }
    if (!replaced) {
      variables.push_back(variable);
    }
  }
  for (const auto& [name, value] : setup.environment) {
    variables.push_back(name + "=" + value);
  }
  return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  // The pointers lead into `texts`, which must stay alive and unchanged until the spawn has
  // returned. The null at the end is how exec finds the end of argv and envp.
  for (std::string& text : texts) {
    pointers.push_back(text.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::string& mode,
                           const ChildSetup& setup) {
  int toChild[2];
  int fromChild[2];
  // Close-on-exec keeps these four descriptors out of the child; the copies that dup2 makes lose
  // the flag and stay open as its stdin and stdout. Otherwise the child would hold a write end of
  // its own input and never see it end.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  std::vector<std::string> args = setup.wrapper;
  args.insert(args.end(), {program, "--child", mode});
  std::vector<char*> argv = Pointers(args);
  std::vector<std::string> variables = ChildEnvironment(setup);
  std::vector<char*> envp = Pointers(variables);
  const int spawned = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent gives up the child's ends: while it held fromChild[1] open, ReadLine could never
  // meet the end of the output.
  close(toChild[0]);
  close(fromChild[1]);
  in_ = toChild[1];
  out_ = fromChild[0];
  // posix_spawnp returns the error number itself, so errno is not consulted here.
  if (spawned != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));
  }
}

ChildProcess::~ChildProcess() {
  // Closing the input first lets a child that waits for orders end, so that the wait below can
  // return.
  if (in_ >= 0) {
    close(in_);
  }
  if (out_ >= 0) {
    close(out_);
  }
  if (pid_ > 0) {
    waitpid(pid_, nullptr, 0);
  }
}

void ChildProcess::WriteLine(const std::string& line) {
  const std::string text = line + "\n";
  Check(write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size()),
        "the child process takes its orders");
}

std::string ChildProcess::ReadLine() {
  for (;;) {
    // One read may bring several lines or part of one; what follows the newline stays in buffer_
    // for the next call.
    const std::size_t end = buffer_.find('\n');
    if (end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    char chunk[256];
    const ssize_t got = read(out_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      throw std::runtime_error("the child process ended before it said all");
    }
    buffer_.append(chunk, static_cast<std::size_t>(got));
  }
}

void ChildProcess::Finish() {
  // End of orders: a child that waits for more now ends.
  close(in_);
  in_ = -1;
  int status = 0;
  const int waited = waitpid(pid_, &status, 0);
  // Cleared before the check can throw, so that the destructor does not wait for the same child
  // again.
  pid_ = -1;
  Check(waited > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0,
        "the child process exits with 0");
}

double TimeStartup(const std::string& program, const std::string& mode) {
  const Clock::time_point t0 = Clock::now();
  ChildProcess child(program, mode + "-startup");
  const std::string first = child.ReadLine();
  // Taken before the verdict is read: the child checks its pixels after "painted", outside the
  // measured time.
  const double micros = MicrosSince(t0);
  Check(first == "painted", "the child reports its first frame");
  const std::string verdict = child.ReadLine();
  Check(verdict == "ok", mode + " start-up: " + verdict);
  child.Finish();
  return micros;
}
