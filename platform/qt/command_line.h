// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The program's own options, read before the window system starts, so that
// they work where there is no display. Qt's own options (-platform,
// -display, -style, ...) are left in place for Qt's application object.
class CommandLine {
 public:
  CommandLine(std::string version, std::string summary);

  // Prints the help or the version and ends the program with status 0 when
  // either is asked for; prints what is wrong and the help on standard error
  // and ends it with status 1 when an argument is neither the program's nor
  // Qt's. Returns otherwise.
  void Handle(int argc, char** argv) const;

 private:
  std::string Help(const std::string& program) const;

  std::string version_;
  std::string summary_;
};
