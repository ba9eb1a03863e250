// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/startup_messages.h"

#include <cstdio>
#include <cstdlib>

namespace {

StartupMessages* active = nullptr;

}  // namespace

StartupMessages::StartupMessages(const char* program)
    : program_(program != nullptr ? program : ""),
      previous_(qInstallMessageHandler(&StartupMessages::Keep)) {
  program_ = program_.substr(program_.find_last_of('/') + 1);
  active = this;
}

StartupMessages::~StartupMessages() {
  Release();
}

void StartupMessages::Release() {
  if (released_) {
    return;
  }
  released_ = true;
  qInstallMessageHandler(previous_);
  active = nullptr;
  for (const Message& message : messages_) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
  messages_.clear();
}

void StartupMessages::Keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    active->Fail(text);
  }
  active->messages_.push_back({type, context.category != nullptr ? context.category : "", text});
}

void StartupMessages::Fail(const QString& fatal) const {
  // The first warning names the cause ("could not connect to display");
  // the fatal message only says that no platform plugin could start.
  QString cause = fatal.section(QLatin1Char('\n'), 0, 0);
  for (const Message& message : messages_) {
    if (message.type == QtWarningMsg || message.type == QtCriticalMsg) {
      cause = message.text;
      break;
    }
  }
  // -Wformat checks the format; GCC 12 has no std::format.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  std::fprintf(stderr, "%s: cannot open a window: %s\n", program_.c_str(),
               cause.simplified().toLocal8Bit().constData());
  std::fflush(stderr);
  // Qt is half made: no destructor or exit handler may run now.
  std::_Exit(EXIT_FAILURE);
}
