// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/notify_event.h"
#include "platform/window_system.h"

class TForm;

// The application object: the message loop, the main form, the title, and
// the catching of every exception that leaves an event handler.
class TApplication : public TComponent {
 public:
  // Over `windows`, which the program's entry chooses; `argv[0]` names the
  // program.
  TApplication(std::unique_ptr<WindowSystem> windows, int argc, char** argv);
  ~TApplication() override;

  // The program file's name without its directory, cut at its first ".",
  // every character after the first in lower case: the file's own name,
  // whatever link or name it was started by.
  const std::string& Title() const { return title_; }

  // Creates a form owned by the application; the first becomes the main form.
  template <class Form>
  void CreateForm(Form*& reference) {
    reference = new Form(this);
    if (mainForm_ == nullptr) {
      mainForm_ = reference;
    }
  }
  TForm* MainForm() const { return mainForm_; }
  // The window system the forms, their fields and the boxes live in.
  WindowSystem& Windows() const { return *windowSystem_; }

  // Shows the main form and runs the message loop until it is closed.
  int Run();

  // Runs an event handler; what it throws is shown in the error box, and the
  // program goes on.
  void Dispatch(const std::function<void()>& handler);
  // Fires an event, when one is attached, through Dispatch. The handler is
  // copied first: it may replace the event or destroy the sender. Returns
  // whether the sender still exists.
  bool Fire(const TNotifyEvent& event, TObject* sender);
  // The error box: error icon, one OK button, captioned with the title.
  void ShowException(const std::exception& error);

 private:
  std::unique_ptr<WindowSystem> windowSystem_;
  std::string title_;
  TForm* mainForm_ = nullptr;
};

extern TApplication* Application;

std::string TitleFromExeName(const std::string& path);
// The path of the running program's file, or `fallback` when the system
// can't tell.
std::string ProgramFile(const std::string& fallback);
// Adds a full stop when the last byte sorts after "." (so also after any
// UTF-8 letter).
std::string WithFullStop(const std::string& message);
