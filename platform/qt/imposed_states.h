// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWindow>
#include <Qt>
#include <functional>
#include <optional>

class QWidget;

// Takes a window of fixed size out of the maximised and fullscreen states
// that a window system may impose on it all the same: the window asks once
// to leave each state the window system reports, and asks again once the
// window system has reported it let go, so that every request of a pager
// or a compositor's key is undone, while a compositor that imposes a state
// for good (a kiosk) is asked only once. A Wayland compositor hears the
// request only after the window has shown itself in the state it
// configured.
class ImposedStates : public QObject {
 public:
  // Watches `window` for as long as it lives, as its child, and keeps it
  // at the size `ownSize` gives whenever its states change, by its own
  // request or the window system's word.
  ImposedStates(QWidget& window, std::function<QSize()> ownSize);

  // Fixes the window at `size`, as far as its states let it.
  void KeepSize(const QSize& size);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Reported(Qt::WindowStates states);
  void AskToLeave();
  // The states the window is in or asked for, or is leaving.
  Qt::WindowStates States() const;
  // Whether those hold a state imposed on it.
  bool Imposed() const;

  QWidget& window_;
  std::function<QSize()> ownSize_;
  // The native window whose reports are heard: Qt makes a new one when the
  // window's flags change.
  QPointer<QWindow> handle_;
  Qt::WindowStates leaving_;
  bool askAfterPaint_ = false;
  // A state was let go: the window's own size is asked for once more,
  // where it last stood at that size with no state.
  bool sizeAfterRelease_ = false;
  std::optional<QPoint> ownPlace_;
};

// Whether the window system configures a maximised window at exactly its
// size and ends a client that answers with another (Wayland): there a
// window fixed by its size limits can't answer, and keeps its size itself.
bool MaximisedMustFit();
