// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include <unistd.h>

#include "platform/exception.h"
#include "platform/form.h"
#include "platform/object_guard.h"

// Shows the main form, runs the message loop and keeps the program going when a handler throws.
// Fire runs a handler through Dispatch, which passes what it catches to ShowException for the
// error box. The constructor sets the global pointer that other code fires its events through, so
// the application must exist before them.
TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<WindowSystem> windows, int argc, char** argv)
    : TComponent(nullptr),
      windowSystem_(std::move(windows)),
      title_(TitleFromExeName(ProgramFile(argc > 0 ? argv[0] : std::string()))) {
  Application = this;
}

TApplication::~TApplication() {
  // The forms and their windows go before the window system.
  DestroyComponents();
  if (Application == this) {
    Application = nullptr;
  }
}

int TApplication::Run() {
  // An exception from showing the form ends in the error box, and the loop still starts.
  if (mainForm_ != nullptr) {
    Dispatch([this] { mainForm_->Show(); });
  }
  return windowSystem_->Run();
}

void TApplication::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowException(error);
  }
}

bool TApplication::Fire(const TNotifyEvent& event, TObject* sender) {
  if (!event) {
    return true;
  }
  // The guard must exist before the handler runs: afterwards the sender may be gone, and its raw
  // pointer could not tell.
  ObjectGuard alive(sender);
  const TNotifyEvent handler = event;
  Dispatch([&handler, sender] { handler(sender); });
  return alive.Alive();
}

void TApplication::ShowException(const std::exception& error) {
  const auto* platformError = dynamic_cast<const Exception*>(&error);
  const std::string message = platformError != nullptr ? platformError->Message() : error.what();
  windowSystem_->ShowErrorBox(title_, WithFullStop(message));
}

std::string ProgramFile(const std::string& fallback) {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // readlink cuts a long path without an error, so a completely filled buffer counts as a failure
  // too.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
    return fallback;
  }
  path.resize(static_cast<std::size_t>(length));
  return path;
}

std::string TitleFromExeName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  std::string title = path.substr(slash == std::string::npos ? 0 : slash + 1);
  const std::size_t dot = title.find('.');
  if (dot != std::string::npos) {
    title.resize(dot);
  }
  // From index 1, so the first letter keeps its case: "/opt/MyGAME.x86.bin" gives "Mygame".
  for (std::size_t i = 1; i < title.size(); ++i) {
    const char c = title[i];
    if (c >= 'A' && c <= 'Z') {
      title[i] = static_cast<char>(c - 'A' + 'a');
    }
  }
  return title;
}

std::string WithFullStop(const std::string& message) {
  // The cast keeps UTF-8 bytes above "." where char is signed. "Disk full" gains a stop; "Done!"
  // does not, as "!" sorts before ".".
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
    return message + ".";
  }
  return message;
}
