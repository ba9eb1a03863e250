// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/panel.h"
#include "platform/qt/button_face_cache.h"
#include "platform/qt/qt_form_host.h"
#include "platform/show_message.h"
#include "tests/support/fake_form_host.h"
#include "tests/support/form_driver.h"
#include "tests/support/message_boxes.h"

namespace {

// A shown form with one button at (10, 10), 75 × 25, counting its clicks.
class ButtonTest : public testing::Test {
 public:
  // The member initialisers below run before this body, so the form and both buttons exist
  // already. The handler checks that the sender is the button itself, which makes a click reported
  // for another control fail the test.
  ButtonTest() {
    form->SetClientWidth(300);
    form->SetClientHeight(200);
    button->SetParent(form.get());
    button->SetBounds(10, 10, 75, 25);
    button->OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, button);
      ++clicks;
    };
    other->SetParent(form.get());
    other->SetBounds(10, 100, 75, 25);
    ShowForm(*form);
  }

  // Sends one key event straight to the form's host widget. sendEvent returns only after the event
  // is handled, so a test can check the button on the next line. autoRepeat marks the event as one
  // that a held key produces.
  void SendKey(QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "", autoRepeat);
    QApplication::sendEvent(HostWidget(*form), &event);
  }

  // Has to stay ahead of the buttons: members are initialised in the order of declaration, and
  // both buttons are constructed with form.get().
  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TButton* button = new TButton(form.get());
  TButton* other = new TButton(form.get());
  int clicks = 0;
};

// Plays mouse steps against the button, which covers x 10 to 84 and y 10 to 34. The point (84, 34)
// is its last pixel and still counts as inside, while x = 86 is outside. A click needs both the
// press and the release on the button, but the pointer may leave and return between them.
TEST_F(ButtonTest, ClicksOnReleaseInsideOnly) {
  enum Kind { Press, Move, Release };
  struct Step {
    Kind kind;
    int x;
    int y;
    // Whether the button looks pressed once the step is done: it comes up while the held pointer
    // is outside and goes down again on return, but only if the press began on it.
    bool downAfter;
  };
  const struct {
    const char* name;
    std::vector<Step> steps;
    int clicks;
  } cases[] = {
      {"press and release inside",
       {{.kind = Press, .x = 40, .y = 20, .downAfter = true},
        {.kind = Release, .x = 41, .y = 21, .downAfter = false}},
       1},
      {"release outside",
       {{.kind = Press, .x = 40, .y = 20, .downAfter = true},
        {.kind = Release, .x = 200, .y = 150, .downAfter = false}},
       0},
      {"out and back in",
       {{.kind = Press, .x = 40, .y = 20, .downAfter = true},
        {.kind = Move, .x = 200, .y = 150, .downAfter = false},
        {.kind = Move, .x = 84, .y = 34, .downAfter = true},
        {.kind = Release, .x = 84, .y = 34, .downAfter = false}},
       1},
      {"out and released there",
       {{.kind = Press, .x = 40, .y = 20, .downAfter = true},
        {.kind = Move, .x = 86, .y = 20, .downAfter = false},
        {.kind = Release, .x = 86, .y = 20, .downAfter = false}},
       0},
      {"pressed elsewhere, released on it",
       {{.kind = Press, .x = 200, .y = 150, .downAfter = false},
        {.kind = Move, .x = 40, .y = 20, .downAfter = false},
        {.kind = Release, .x = 40, .y = 20, .downAfter = false}},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the count of the case before has to be cleared.
    clicks = 0;
    for (const Step& step : c.steps) {
      switch (step.kind) {
        case Press:
          PressAt(*form, step.x, step.y);
          break;
        case Move:
          MoveTo(*form, step.x, step.y);
          break;
        case Release:
          ReleaseAt(*form, step.x, step.y);
          break;
      }
      // Checked after each step and not just at the end, since a drag out and back ends in the
      // same state as a plain click.
      EXPECT_EQ(button->Down(), step.downAfter) << "after the step to " << step.x << "," << step.y;
    }
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(ButtonTest, OnlyTheLeftButtonFocusesAndPresses) {
  // The focus starts on the other button, so that the press is seen to move it.
  ASSERT_TRUE(form->FocusControl(other, TFocusReason::Other));
  PressAt(*form, 40, 20);
  EXPECT_EQ(form->ActiveControl(), button);
  EXPECT_TRUE(button->Down());
  ReleaseAt(*form, 40, 20);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, OtherMouseButtonsNeitherFocusNorCapture) {
  int otherClicks = 0;
  other->OnClick = [&](TObject*) { ++otherClicks; };
  // Each pass holds a right or middle button down on the first button, makes a full left click on
  // the second, and only then releases the held one.
  for (const Qt::MouseButton held : {Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(held);
    clicks = 0;
    otherClicks = 0;
    ASSERT_TRUE(form->FocusControl(other, TFocusReason::Other));
    PressAt(*form, 40, 20, held);
    EXPECT_EQ(form->ActiveControl(), other);
    EXPECT_FALSE(button->Down());
    // No control may be recorded as pressed, or the left click below would go to that control
    // instead of the one under the pointer.
    EXPECT_EQ(FakeFormHost::PressedControl(*form), nullptr);
    // While it is held on one button, a left click on another reaches that one.
    ClickAt(*form, 40, 110);
    // The point (40, 110) lies in the second button, which covers y 100 to 124.
    EXPECT_EQ(otherClicks, 1);
    ReleaseAt(*form, 40, 20, held);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->Down());
  }
}

TEST_F(ButtonTest, SpacePressesOnKeyDownAndClicksOnKeyUp) {
  ASSERT_TRUE(form->FocusControl(button, TFocusReason::Tab));
  SendKey(QEvent::KeyPress, Qt::Key_Space);
  EXPECT_TRUE(button->Down());
  // For the space key the click waits for the release, which leaves time for a cancel in between.
  EXPECT_EQ(clicks, 0);
  // Held down, the key repeats, and some window systems send releases with
  // the repeats: still one click.
  SendKey(QEvent::KeyRelease, Qt::Key_Space, true);
  SendKey(QEvent::KeyPress, Qt::Key_Space, true);
  EXPECT_EQ(clicks, 0);
  SendKey(QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_FALSE(button->Down());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, EnterClicksAtOnce) {
  ASSERT_TRUE(form->FocusControl(button, TFocusReason::Tab));
  SendKey(QEvent::KeyPress, Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  // Unlike space, Enter has no held state: the click is over when the key press returns, and the
  // release below must not add a second one.
  EXPECT_FALSE(button->Down());
  SendKey(QEvent::KeyRelease, Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
}

// Runs each way to cancel against a press by mouse or by space. A case presses, cancels, makes the
// button usable again and then sends the release that would have clicked it. Restoring the button
// first matters: a hidden or disabled one might ignore the release anyway, and a press left
// pending would go unseen.
TEST_F(ButtonTest, DisablingHidingOrLosingTheFocusCancelsAPress) {
  // Each test is a class derived from the fixture, and C++ does not let a derived class reach
  // protected members through a plain ButtonTest&. The fixture's members have to be public for
  // these lambdas to compile.
  const auto disable = [](ButtonTest& t) { t.button->SetEnabled(false); };
  const auto hide = [](ButtonTest& t) { t.button->Hide(); };
  const auto focusOther = [](ButtonTest& t) { t.form->FocusControl(t.other, TFocusReason::Other); };
  const struct {
    const char* name;
    bool byMouse;
    std::function<void(ButtonTest&)> cancel;
    // True unless a case says otherwise. The space cases rely on that, because the key reaches the
    // button only while it has the focus.
    bool inTabOrder = true;
  } cases[] = {
      {.name = "mouse, disabled", .byMouse = true, .cancel = disable},
      {.name = "mouse, focus moved", .byMouse = true, .cancel = focusOther},
      {.name = "mouse, hidden", .byMouse = true, .cancel = hide},
      {.name = "space, disabled", .byMouse = false, .cancel = disable},
      {.name = "space, focus moved", .byMouse = false, .cancel = focusOther},
      {.name = "space, hidden", .byMouse = false, .cancel = hide},
      // Out of the tab order, a press leaves the focus where it was.
      {.name = "mouse, unfocused, hidden", .byMouse = true, .cancel = hide, .inTabOrder = false},
      {.name = "mouse, unfocused, disabled",
       .byMouse = true,
       .cancel = disable,
       .inTabOrder = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    // Tab stop, enabled state and visibility are set before the focus call, since the assertion
    // below needs a control that can take the focus.
    button->SetTabStop(c.inTabOrder);
    button->SetEnabled(true);
    button->Show();
    ASSERT_TRUE(form->FocusControl(c.inTabOrder ? button : other, TFocusReason::Other));
    if (c.byMouse) {
      PressAt(*form, 40, 20);
    } else {
      SendKey(QEvent::KeyPress, Qt::Key_Space);
    }
    // Without a press under way the cancel would have nothing to do and the case would pass for
    // the wrong reason.
    ASSERT_TRUE(button->Down());
    c.cancel(*this);
    EXPECT_FALSE(button->Down());
    // Nothing it was pressed for may click it later.
    button->SetEnabled(true);
    button->Show();
    if (c.byMouse) {
      // The release falls on the very point that was pressed, so only the cancel can explain a
      // missing click.
      ReleaseAt(*form, 40, 20);
    } else {
      // The cancel may have moved the focus away. It is brought back so that the key release does
      // reach the button.
      form->FocusControl(button, TFocusReason::Other);
      SendKey(QEvent::KeyRelease, Qt::Key_Space);
    }
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(clicks, 0);
  }
}

TEST_F(ButtonTest, AHandlerMayHideItsButtonAndOpenAMessageBox) {
  // Replaces the fixture's handler. The button is hidden while its own click is still being
  // handled, and the message box then opens from inside that same click.
  button->OnClick = [this](TObject* sender) {
    ++clicks;
    static_cast<TButton*>(sender)->Hide();
    ShowMessage("gone");
  };
  // The click is passed in as a function because the box opens while the click is still running,
  // so the box has to be dealt with before ClickAt can return.
  const SeenMessageBox seen = PressOkOnNextMessageBox([this] { ClickAt(*form, 40, 20); });
  EXPECT_EQ(seen.text, "gone");
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->Visible());
  EXPECT_FALSE(button->Down());
  // The press gave the button the focus, and a hidden control must not keep it.
  EXPECT_NE(form->ActiveControl(), button);
  // Where it was, a click reaches nothing now.
  ClickAt(*form, 40, 20);
  EXPECT_EQ(clicks, 1);
}

// Each case clicks a button whose handler deletes it, so the code that called the handler must not
// touch the button again. The checks afterwards go through the form alone, because the button
// pointer dangles until the next pass assigns a new one.
TEST_F(ButtonTest, AHandlerMayDestroyItsButton) {
  const struct {
    const char* name;
    std::function<void(ButtonTest&)> press;
  } cases[] = {
      {"mouse", [](ButtonTest& t) { ClickAt(*t.form, 40, 20); }},
      {"space",
       [](ButtonTest& t) {
         t.form->FocusControl(t.button, TFocusReason::Tab);
         t.SendKey(QEvent::KeyPress, Qt::Key_Space);
         t.SendKey(QEvent::KeyRelease, Qt::Key_Space);
       }},
      {"enter",
       [](ButtonTest& t) {
         t.form->FocusControl(t.button, TFocusReason::Tab);
         t.SendKey(QEvent::KeyPress, Qt::Key_Return);
       }},
  };
  // The fixture's button goes first, as every pass makes its own. That leaves the second button as
  // the form's only other component.
  delete button;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    button = new TButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(10, 10, 75, 25);
    button->OnClick = [this](TObject* sender) {
      // Counts before deleting: this lambda is held in the OnClick of the button it destroys, so
      // nothing should rely on it after the delete.
      ++clicks;
      delete sender;
    };
    c.press(*this);
    EXPECT_EQ(clicks, 1);
    // Only the second button is left, so the deleted one took itself off the form's list.
    EXPECT_EQ(form->ComponentCount(), 1);
    // Neither the pressed nor the active control may still point at the deleted button, or the
    // next mouse or key event would follow a dangling pointer.
    EXPECT_EQ(FakeFormHost::PressedControl(*form), nullptr);
    EXPECT_EQ(form->ActiveControl(), nullptr);
    ClickAt(*form, 40, 20);
    EXPECT_EQ(clicks, 1);
  }
}

// Buttons in a row on a panel, with a hidden and a disabled one among them,
// and one more on the form outside the panel.
class ArrowKeysTest : public testing::Test {
 protected:
  // Builds five buttons at x 10, 40, 70, 100 and 130. With number 2 hidden and number 3 disabled,
  // the focus can rest on 0, 1 and 4 only.
  ArrowKeysTest() {
    form->SetClientWidth(400);
    form->SetClientHeight(200);
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 400, 100);
    for (int i = 0; i < 5; ++i) {
      auto* b = new TButton(form.get());
      b->SetParent(panel);
      b->SetBounds(10 + i * 30, 10, 25, 25);
      buttons.push_back(b);
    }
    buttons[2]->Hide();
    buttons[3]->SetEnabled(false);
    outside->SetParent(form.get());
    outside->SetBounds(10, 150, 25, 25);
    ShowForm(*form);
  }

  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TPanel* panel = new TPanel(form.get());
  std::vector<TButton*> buttons;
  TButton* outside = new TButton(form.get());
};

// Right and Down go forward through 0, 1, 4 and back to 0, and Left and Up go the other way. From
// 1, Right therefore skips two buttons and lands on 4. The button outside the panel is never a
// target, although it could take the focus.
TEST_F(ArrowKeysTest, MoveTheFocusAmongTheFocusableButtonsOfOneParentWrapping) {
  const struct {
    int from;
    Qt::Key key;
    int to;
  } cases[] = {
      {0, Qt::Key_Right, 1}, {1, Qt::Key_Right, 4}, {4, Qt::Key_Right, 0},
      {0, Qt::Key_Down, 1},  {1, Qt::Key_Down, 4},  {4, Qt::Key_Left, 1},
      {0, Qt::Key_Left, 4},  {0, Qt::Key_Up, 4},    {1, Qt::Key_Up, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << c.key);
    ASSERT_TRUE(form->FocusControl(buttons[c.from], TFocusReason::Other));
    TypeKey(*form, c.key);
    EXPECT_EQ(form->ActiveControl(), buttons[c.to]);
  }
}

// Hiding 0 and 4 as well leaves button 1 alone on the panel, so the search wraps round to where it
// began and must not go on to the button outside.
TEST_F(ArrowKeysTest, TheOnlyFocusableButtonKeepsTheFocus) {
  buttons[0]->Hide();
  buttons[4]->Hide();
  ASSERT_TRUE(form->FocusControl(buttons[1], TFocusReason::Other));
  TypeKey(*form, Qt::Key_Right);
  EXPECT_EQ(form->ActiveControl(), buttons[1]);
}

TEST_F(ArrowKeysTest, TheFocusMarkFollowsTheFocus) {
  // The focus starts off the panel, so the first picture shows both buttons unmarked.
  ASSERT_TRUE(form->FocusControl(outside, TFocusReason::Other));
  const QImage before = ScreenOf(*form);
  ASSERT_TRUE(form->FocusControl(buttons[0], TFocusReason::Other));
  const QImage focused = ScreenOf(*form);
  TypeKey(*form, Qt::Key_Right);
  const QImage moved = ScreenOf(*form);
  // Positions on the form, not on the panel, because the screen picture has the form's origin.
  const QRect first(buttons[0]->FormLeft(), buttons[0]->FormTop(), 25, 25);
  const QRect second(buttons[1]->FormLeft(), buttons[1]->FormTop(), 25, 25);
  // The focus mark shows on the focused button and leaves the other.
  EXPECT_NE(focused.copy(first), before.copy(first));
  EXPECT_EQ(moved.copy(first), before.copy(first));
  // The two buttons have equal size and no caption, so a focused one must look the same pixel for
  // pixel.
  EXPECT_EQ(moved.copy(second), focused.copy(first));
}

TEST(ButtonFaces, OneFacePerSizeStateAndPixelRatio) {
  const QPixmap& a = ButtonFaceCache::Face(20, 20, ButtonFaceCache::Normal, 1.0);
  EXPECT_EQ(a.size(), QSize(20, 20));

  const QPixmap& sharp = ButtonFaceCache::Face(20, 20, ButtonFaceCache::Normal, 2.0);
  EXPECT_EQ(sharp.size(), QSize(40, 40));
  EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
  const QPixmap& odd = ButtonFaceCache::Face(75, 25, ButtonFaceCache::Normal, 1.25);
  // Fractional sizes round up: 75 × 1.25 = 93.75 gives 94, and 25 × 1.25 = 31.25 gives 32.
  EXPECT_EQ(odd.size(), QSize(94, 32));

  const QImage normal = a.toImage();
  for (unsigned state :
       {ButtonFaceCache::Down, ButtonFaceCache::Focused, ButtonFaceCache::Disabled}) {
    SCOPED_TRACE(state);
    EXPECT_NE(ButtonFaceCache::Face(20, 20, state, 1.0).toImage(), normal);
  }
}

// A kept face is drawn again in the colours of a new palette, and the old
// palette brings the old face back.
TEST(ButtonFaces, FollowThePalette) {
  // Kept as an image by value, so drawing the face anew cannot change what it is compared with.
  const QImage before = ButtonFaceCache::Face(20, 20, ButtonFaceCache::Normal, 1.0).toImage();
  const QPalette original = QApplication::palette();
  QPalette reddish = original;
  reddish.setColor(QPalette::Button, QColor(0xC0, 0x40, 0x40));
  QApplication::setPalette(reddish);
  const QImage changed = ButtonFaceCache::Face(20, 20, ButtonFaceCache::Normal, 1.0).toImage();
  // Put back before the checks, since the palette belongs to the whole application and later tests
  // draw with it.
  QApplication::setPalette(original);
  EXPECT_NE(changed, before);
  EXPECT_EQ(ButtonFaceCache::Face(20, 20, ButtonFaceCache::Normal, 1.0).toImage(), before);
}

TEST_F(ButtonTest, DrawsItsFaceWithTheCaptionCentred) {
  // A colour that stands out from a button face, so a face that failed to draw would show as red.
  form->SetColor(clRed);
  const QRect area(button->Left(), button->Top(), button->Width(), button->Height());
  const QImage face = ScreenOf(*form).copy(area);
  // The style's face covers the form's colour at the button's centre.
  EXPECT_NE(face.pixelColor(37, 12), QColor(Qt::red));

  button->SetCaption("Start");
  const QImage captioned = ScreenOf(*form).copy(area);
  // Both start beyond the opposite side. If no pixel changes, right stays at -1, below left, and
  // the assertion after the loop reports it.
  int left = area.width();
  int right = -1;
  for (int y = 0; y < area.height(); ++y) {
    for (int x = 0; x < area.width(); ++x) {
      if (captioned.pixel(x, y) != face.pixel(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  ASSERT_GE(right, left) << "no caption drawn";
  // Compares the free columns on each side. In a width of 75, ink from column 24 to 50 leaves 24
  // on the left and 74 - 50 = 24 on the right.
  EXPECT_LE(std::abs(left - (area.width() - 1 - right)), 2);

  button->SetEnabled(false);
  const QImage greyed = ScreenOf(*form).copy(area);
  EXPECT_NE(greyed, captioned);
}

// The caption's ink: of the pixels the caption changes on the bare face, the
// one farthest from the face beneath it.
QColor CaptionInk(const QImage& bare, const QImage& captioned) {
  const auto distance = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
  };
  QColor ink;
  int farthest = 0;
  for (int y = 0; y < bare.height(); ++y) {
    for (int x = 0; x < bare.width(); ++x) {
      const int d = distance(captioned.pixelColor(x, y), bare.pixelColor(x, y));
      // Smoothed glyph edges are blends of ink and face, so the pixel farthest from the face comes
      // closest to the pure ink. If nothing changes, the colour returned stays invalid.
      if (d > farthest) {
        farthest = d;
        ink = captioned.pixelColor(x, y);
      }
    }
  }
  return ink;
}

// A caption is inked in the palette's button text colour while its button
// can be pressed, and in the disabled one while it or its panel is disabled.
TEST_F(ButtonTest, ACaptionIsInkedInTheTextColourOfItsState) {
  const QPalette palette = QApplication::palette();
  const QColor enabledText = palette.color(QPalette::Active, QPalette::ButtonText);
  const QColor disabledText = palette.color(QPalette::Disabled, QPalette::ButtonText);
  // With equal colours the cases below could not tell one state from the other.
  ASSERT_NE(enabledText, disabledText);
  const struct {
    const char* what;
    bool buttonEnabled;
    bool panelEnabled;
    QColor ink;
  } cases[] = {
      {"enabled", true, true, enabledText},
      {"disabled", false, true, disabledText},
      {"on a disabled panel", true, false, disabledText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(100, 50, 150, 40);
    auto* captioned = new TButton(form.get());
    captioned->SetParent(panel);
    captioned->SetBounds(10, 5, 75, 25);
    captioned->SetEnabled(c.buttonEnabled);
    panel->SetEnabled(c.panelEnabled);
    const QRect area(captioned->FormLeft(), captioned->FormTop(), captioned->Width(),
                     captioned->Height());
    // Taken after the states are set and before the caption, so that the caption is the only
    // difference between the two pictures.
    const QImage bare = ScreenOf(*form).copy(area);
    captioned->SetCaption("Старт!");
    const QColor ink = CaptionInk(bare, ScreenOf(*form).copy(area));
    // The three channel differences may add up to 24, for instance 8 each, because thin smoothed
    // strokes may not reach the full text colour.
    EXPECT_LE(std::abs(ink.red() - c.ink.red()) + std::abs(ink.green() - c.ink.green()) +
                  std::abs(ink.blue() - c.ink.blue()),
              24)
        << "ink " << ink.name().toStdString() << ", expected " << c.ink.name().toStdString();
    // Both go before the next case, which puts a new panel and button at the same place. The
    // button goes first, as its parent is the panel.
    delete captioned;
    delete panel;
  }
}

}  // namespace
