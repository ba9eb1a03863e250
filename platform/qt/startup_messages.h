// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

// Qt's messages while its application object is made. When no window system
// can be started (no display), Qt's last word is a fatal message, which
// aborts: here it becomes one line on standard error saying why, and the
// program ends with status 1. Otherwise the messages are told as usual once
// the object is made. One at a time.
class StartupMessages {
 public:
  explicit StartupMessages(const char* program);
  ~StartupMessages();
  StartupMessages(const StartupMessages&) = delete;
  StartupMessages& operator=(const StartupMessages&) = delete;

  // Tells the messages kept so far and lets Qt's messages go as before.
  void Release();

 private:
  struct Message {
    QtMsgType type;
    std::string category;
    QString text;
  };

  static void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text);
  [[noreturn]] void Fail(const QString& fatal) const;

  std::string program_;
  std::vector<Message> messages_;
  QtMessageHandler previous_ = nullptr;
  bool released_ = false;
};
