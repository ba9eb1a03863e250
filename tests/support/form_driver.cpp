// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/form_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "platform/form.h"
#include "platform/qt/qt_form_host.h"

namespace {

// Keys go to Qt's focus widget just when it is the host or lies inside it. With no focus, or focus
// in another window, the host gets them, so typing doesn't leave the form under test.
QWidget* KeyTarget(TForm& form) {
  QWidget* host = HostWidget(form);
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && (focus == host || host->isAncestorOf(focus)) ? focus : host;
}

}  // namespace

void ShowForm(TForm& form) {
  form.Show();
  QWidget* host = HostWidget(form);
  (void)QTest::qWaitForWindowExposed(host);
  // Exposure alone doesn't mean that the queued events have run.
  ProcessEvents();
}

void ProcessEvents() {
  QApplication::processEvents();
  // Handling an event can post others, such as a repaint; the further passes give those a turn
  // before the caller looks at the result.
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

// The offscreen platform's screen grab copies the window's backing store
// without painting anything.
QImage ScreenOf(TForm& form) {
  // A widget's update() just queues a paint, so without this the backing store could still hold
  // the picture from before the step.
  ProcessEvents();
  QWidget* host = HostWidget(form);
  const QImage image = host->screen()->grabWindow(host->winId()).toImage();
  // The failure doesn't end the test: the null image is still returned.
  if (image.isNull()) {
    ADD_FAILURE() << "the screen holds no picture of the window";
  }
  return image;
}

QImage GrabForm(TForm& form) {
  ProcessEvents();
  return HostWidget(form)->grab().toImage();
}

QColor PixelAt(const QImage& image, int x, int y) {
  return image.pixelColor(x, y);
}

void ClickAt(TForm& form, int x, int y, Qt::MouseButton button) {
  QTest::mouseClick(HostWidget(form), button, Qt::NoModifier, QPoint(x, y));
}

// The button stays down until ReleaseAt, which lets a test look at the pressed state in between.
void PressAt(TForm& form, int x, int y, Qt::MouseButton button) {
  QTest::mousePress(HostWidget(form), button, Qt::NoModifier, QPoint(x, y));
}

void ReleaseAt(TForm& form, int x, int y, Qt::MouseButton button) {
  QTest::mouseRelease(HostWidget(form), button, Qt::NoModifier, QPoint(x, y));
}

void MoveTo(TForm& form, int x, int y) {
  QTest::mouseMove(HostWidget(form), QPoint(x, y));
}

void TypeKey(TForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(KeyTarget(form), key, modifiers);
}

void TypeText(TForm& form, const char* utf8) {
  // QTest types ASCII only; any other character comes as a keyboard layout
  // sends it, a key without a code of its own carrying the character.
  const QString text = QString::fromUtf8(utf8);
  // The target is looked up again for each character, since a key may have moved the focus.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].unicode() < 0x80) {
      QTest::keyClick(KeyTarget(form), text[i].toLatin1());
      continue;
    }
    // A character beyond U+FFFF takes two UTF-16 units and must go out as one event: for U+1F600
    // length is 2, so i advances by one here and once more in the loop. A high surrogate that ends
    // the text goes alone.
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, KeyTarget(form), Qt::Key_unknown, text.mid(i, length),
                        Qt::NoModifier);
    i += length - 1;
  }
}
