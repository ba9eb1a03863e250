#include "platform/qt/x11_window_manager.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// The X connection, or nullptr when Qt runs on another platform.
xcb_connection_t* Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    return nullptr;
  }
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) {
    return XCB_ATOM_NONE;
  }
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

void MarkAsToolWindow(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) {
    return;
  }
  // Qt writes the window's type when it creates the native window, so this
  // goes after, and before the first mapping, when the manager reads it.
  const auto id = static_cast<xcb_window_t>(window.winId());
  // A toolbar is the one decorated type that window managers keep from
  // minimising; the plain type follows for those that know no other.
  const std::array<xcb_atom_t, 2> types{Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                        Atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL")};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
                      Atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(types.size()), types.data());
  xcb_flush(connection);
}

QMargins WindowFrame(const QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
  }
  // On X11 only the manager's extents: Qt guesses from the window tree,
  // and while the window is being framed its guess is nonsense.
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()),
                       Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  if (reply == nullptr) {
    return {};
  }
  QMargins frame;
  if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
    // Left, right, top, bottom, in device pixels.
    const auto* extents = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    const qreal ratio = window.devicePixelRatioF();
    frame = QMargins(qRound(extents[0] / ratio), qRound(extents[2] / ratio),
                     qRound(extents[1] / ratio), qRound(extents[3] / ratio));
  }
  std::free(reply);
  return frame;
}
