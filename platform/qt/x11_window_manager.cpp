// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/x11_window_manager.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

namespace {

// The X connection, or nullptr when Qt runs on another platform.
xcb_connection_t* Connection() {
  // The functions below that start from this connection take nullptr as "not on X11" and then
  // return early or fall back on Qt.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    return nullptr;
  }
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // Zero for only_if_exists makes the server create an unknown name, so XCB_ATOM_NONE comes back
  // only when the request fails. Fetching the reply waits for the server, one round trip a call.
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) {
    return XCB_ATOM_NONE;
  }
  const xcb_atom_t atom = reply->atom;
  std::free(reply);  // NOLINT(cppcoreguidelines-no-malloc): xcb's replies are malloc's
  return atom;
}

// Hears a property of a window change, for as long as its parent lives.
class PropertyWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  // The parent owns the watch and deletes it; Qt drops a native event filter when it is destroyed,
  // so nobody has to unregister it. The window is a function because its id is asked afresh at
  // each matching event.
  PropertyWatch(QObject& parent, std::function<xcb_window_t()> window, xcb_atom_t property,
                std::function<void()> changed)
      : QObject(&parent),
        window_(std::move(window)),
        property_(property),
        changed_(std::move(changed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
    (void)type;
    (void)result;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event that a client sent with SendEvent; masked off, such events
    // count too.
    if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
      const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
      // The atom is compared first, so window_ is called only for the property being watched.
      if (notify->atom == property_ && notify->window == window_()) {
        changed_();
      }
    }
    // False lets Qt go on to handle the event itself; this only listens.
    return false;
  }

 private:
  std::function<xcb_window_t()> window_;
  xcb_atom_t property_;
  std::function<void()> changed_;
};

// A window property holding one window, or XCB_WINDOW_NONE.
xcb_window_t WindowProperty(xcb_connection_t* connection, xcb_window_t window,
                            xcb_atom_t property) {
  // The length is counted in 32-bit units: 1 asks for four bytes, the size tested below.
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  if (reply == nullptr) {
    return XCB_WINDOW_NONE;
  }
  xcb_window_t value = XCB_WINDOW_NONE;
  // A property that is not set comes back with format 0, and one of another type with no value, so
  // both leave XCB_WINDOW_NONE.
  if (reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
    value = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
  }
  std::free(reply);  // NOLINT(cppcoreguidelines-no-malloc): xcb's replies are malloc's
  return value;
}

// The root window of the screen a window is on.
xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_geometry_reply_t* reply =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  if (reply == nullptr) {
    return XCB_WINDOW_NONE;
  }
  const xcb_window_t root = reply->root;
  std::free(reply);  // NOLINT(cppcoreguidelines-no-malloc): xcb's replies are malloc's
  return root;
}

}  // namespace

// On X11 this makes the native window if there is none yet, since winId() creates it on demand,
// const reference or not.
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
    // Qt works in logical pixels, and QMargins takes left, top, right, bottom, hence the order 0,
    // 2, 1, 3. At ratio 2, extents of 2, 2, 60, 4 become left 1, top 30, right 1, bottom 2.
    const qreal ratio = window.devicePixelRatioF();
    frame = QMargins(qRound(extents[0] / ratio), qRound(extents[2] / ratio),
                     qRound(extents[1] / ratio), qRound(extents[3] / ratio));
  }
  std::free(reply);  // NOLINT(cppcoreguidelines-no-malloc): xcb's replies are malloc's
  return frame;
}

void WatchFrame(QWidget& window, std::function<void()> changed) {
  xcb_connection_t* connection = Connection();
  if (connection != nullptr) {
    // Owned by the window it watches, so the captured reference stays valid. internalWinId()
    // creates nothing: it gives 0 until the native window exists, and the new id should Qt make
    // that window again.
    new PropertyWatch(
        window, [&window] { return static_cast<xcb_window_t>(window.internalWinId()); },
        Atom(connection, "_NET_FRAME_EXTENTS"), std::move(changed));
  }
}

void WatchActivation(const QWidget& window, QObject& listener, std::function<void()> activated) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr || window.internalWinId() == 0) {
    return;
  }
  const auto id = static_cast<xcb_window_t>(window.internalWinId());
  // The manager keeps _NET_ACTIVE_WINDOW on the root window, so it is the root's properties that
  // are watched, not those of the window itself.
  const xcb_window_t root = RootOf(connection, id);
  const xcb_atom_t active = Atom(connection, "_NET_ACTIVE_WINDOW");
  new PropertyWatch(
      listener, [root] { return root; }, active,
      [connection, root, active, id, activated = std::move(activated)] {
        // The event says only that the property changed, not to what, so its value is read back
        // here. Activations of other windows come this way too and are dropped by the comparison.
        if (WindowProperty(connection, root, active) == id) {
          activated();
        }
      });
}

void SetOldToolsTitle(const QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr || window.internalWinId() == 0) {
    return;
  }
  const QByteArray title = window.windowTitle().toUtf8();
  // Replaces whatever WM_NAME holds with the title as it is now; a later change of title needs
  // another call. Format 8 makes the length a count of bytes, not of characters.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                      static_cast<xcb_window_t>(window.internalWinId()), XCB_ATOM_WM_NAME,
                      Atom(connection, "UTF8_STRING"), 8, static_cast<uint32_t>(title.size()),
                      title.constData());
  // xcb only queues the request; without the flush it could wait until something else is sent.
  xcb_flush(connection);
}
