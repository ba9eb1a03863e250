// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <Qt>

class QWidget;

// Takes a window of fixed size out of the maximised and fullscreen states
// that a window system may impose on it all the same: the window asks once
// to leave each, and asks again only once the window system has let it go.
// A Wayland compositor hears the request only after the window has shown
// itself in the state it configured.
class ImposedStates : public QObject {
 public:
  // Watches `window` for as long as it lives, as its child.
  explicit ImposedStates(QWidget& window);

  // The imposed states asked to be left that the window system has not yet
  // taken back.
  Qt::WindowStates Leaving() const { return leaving_; }
  // The window is back at its own size: a maximised state is over.
  void SizeRestored() { leaving_ &= ~Qt::WindowMaximized; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StateChanged();
  void AskToLeave();

  QWidget& window_;
  Qt::WindowStates leaving_;
  bool asking_ = false;
  bool askAfterPaint_ = false;
};

// Whether the window system configures a maximised window at exactly its
// size and ends a client that answers with another (Wayland): there a
// window fixed by its size limits can't answer, and keeps its size itself.
bool MaximisedMustFit();
