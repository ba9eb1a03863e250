// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/private_display.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

// Runs an Xvfb server as a child process for as long as the object lives. The constructor blocks
// on a pipe until the server has written its display number or closed its end, so the name is
// ready to use when construction succeeds.
extern char** environ;

PrivateDisplay::PrivateDisplay() {
  int numbers[2];
  if (pipe2(numbers, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  }
  // The server writes the number of the display it took to this descriptor.
  constexpr int kDisplayFd = 3;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Both pipe ends close on exec; the duplicate made here is the one the server writes to.
  posix_spawn_file_actions_adddup2(&actions, numbers[1], kDisplayFd);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string program = "Xvfb";
  std::string displayFd = "-displayfd";
  std::string fd = std::to_string(kDisplayFd);
  std::string screen = "-screen";
  std::string zero = "0";
  std::string size = "1280x1024x24";
  std::string noTcp = "-nolisten";
  std::string tcp = "tcp";
  char* argv[] = {program.data(), displayFd.data(), fd.data(),  screen.data(), zero.data(),
                  size.data(),    noTcp.data(),     tcp.data(), nullptr};
  const int spawned = posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end has to go before the read loop, or a server that exits
  // without writing would never give end of file.
  close(numbers[1]);
  // posix_spawnp returns the error number itself, so the message is made from that and not from
  // errno.
  if (spawned != 0) {
    close(numbers[0]);
    pid_ = -1;
    throw std::runtime_error(std::string("cannot start Xvfb: ") + std::strerror(spawned));
  }
  std::string number;
  char c = 0;
  while (read(numbers[0], &c, 1) == 1 && c != '\n') {
    number += c;
  }
  close(numbers[0]);
  if (number.empty()) {
    throw std::runtime_error("Xvfb took no display");
  }
  name_ = ":" + number;
}

PrivateDisplay::~PrivateDisplay() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // Waits for the server to end and reaps it, so no zombie process stays behind.
    waitpid(pid_, nullptr, 0);
  }
}
