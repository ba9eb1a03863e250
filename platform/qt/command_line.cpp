// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The options Qt's documentation lists for QGuiApplication, its X11
// platform and QApplication, which Qt's application object takes from the
// arguments itself.
const char* const kQtOptionsWithValue[] = {"platform",      "platformpluginpath",
                                           "platformtheme", "plugin",
                                           "qmljsdebugger", "qwindowgeometry",
                                           "qwindowicon",   "qwindowtitle",
                                           "session",       "display",
                                           "geometry",      "title",
                                           "icon",          "name",
                                           "style",         "stylesheet"};
// These take no value, so a word following one counts as a positional argument, which Handle()
// refuses.
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Makes the parser accept an option whose value is never read here. The value name is what tells
// the parser to take the next word: without it, the "xcb" of "-platform xcb" would be left over
// and refused.
void AddQtOption(QCommandLineParser& parser, const char* name, bool takesValue) {
  QCommandLineOption option(QString::fromLatin1(name));
  if (takesValue) {
    option.setValueName(QStringLiteral("value"));
  }
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(option);
}

// "/usr/bin/game" gives "game", a path without a slash is returned whole, and null gives an empty
// name.
std::string BaseName(const char* path) {
  const std::string whole = path != nullptr ? path : "";
  const std::size_t slash = whole.find_last_of('/');
  return slash == std::string::npos ? whole : whole.substr(slash + 1);
}

}  // namespace

CommandLine::CommandLine(std::string version, std::string summary)
    : version_(std::move(version)), summary_(std::move(summary)) {}

// Checks for errors before looking at the options, so "--help --bogus" ends with status 1. It
// builds its own argument list and leaves argv as it was, since Qt's application object reads that
// later.
void CommandLine::Handle(int argc, char** argv) const {
  QCommandLineParser parser;
  // Qt's options are written with one dash: -platform, not -p -l -a ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // The descriptions are empty because the text shown comes from Help(), not from the parser.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
  parser.addOption(help);
  parser.addOption(version);
  for (const char* name : kQtOptionsWithValue) {
    AddQtOption(parser, name, true);
  }
  for (const char* name : kQtFlags) {
    AddQtOption(parser, name, false);
  }

  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    // The program name goes in too: parse() takes the first entry for it and skips it.
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  const std::string program = BaseName(argc > 0 ? argv[0] : nullptr);
  QString error;
  // parse() just reports failure, for instance on an unknown option or a missing value, and leaves
  // printing and exiting to the code below. Leftover words are no error to it, so they are checked
  // separately; the first one is named.
  if (!parser.parse(arguments)) {
    error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  }
  if (!error.isEmpty()) {
    // -Wformat checks the format; GCC 12 has no std::format.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
    std::fprintf(stderr, "%s: %s\n%s", program.c_str(), error.toLocal8Bit().constData(),
                 Help(program).c_str());
    std::exit(EXIT_FAILURE);
  }
  // Tested before the version, so help wins when both are given.
  if (parser.isSet(help)) {
    std::fputs(Help(program).c_str(), stdout);
    std::exit(EXIT_SUCCESS);
  }
  if (parser.isSet(version)) {
    // -Wformat checks the format; GCC 12 has no std::format.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
    std::printf("%s %s\n", program.c_str(), version_.c_str());
    std::exit(EXIT_SUCCESS);
  }
}

// Written by hand, so an option added in Handle() needs its line here as well. The text ends with
// a newline, which both callers rely on.
std::string CommandLine::Help(const std::string& program) const {
  return "Usage: " + program + " [option]\n" + summary_ +
         "\n"
         "\n"
         "Options:\n"
         "  -h, --help     Show this help and exit.\n"
         "  -v, --version  Show the version and exit.\n"
         "\n"
         "Qt's own options, such as -platform and -display, are taken too.\n";
}
