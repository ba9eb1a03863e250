#include "platform/application.h"

TApplication* Application = nullptr;

void TApplication::Fire(const TNotifyEvent& event, TObject* sender) {
  if (!event) {
    return;
  }
  const TNotifyEvent handler = event;
  Dispatch([&handler, sender] { handler(sender); });
}

std::string TitleFromExeName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  std::string title = path.substr(slash == std::string::npos ? 0 : slash + 1);
  const std::size_t dot = title.find('.');
  if (dot != std::string::npos) {
    title.resize(dot);
  }
  for (std::size_t i = 1; i < title.size(); ++i) {
    const char c = title[i];
    if (c >= 'A' && c <= 'Z') {
      title[i] = static_cast<char>(c - 'A' + 'a');
    }
  }
  return title;
}

std::string WithFullStop(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
    return message + ".";
  }
  return message;
}
