// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/form.h"
#include "platform/show_message.h"
#include "tests/platform/core/probe_control.h"
#include "tests/support/fake_form_host.h"
#include "tests/support/form_driver.h"
#include "tests/support/message_boxes.h"

namespace {

// `over` lies on top of part of `under`; `inner` sits in a bordered box.
class MouseTest : public testing::Test {
 protected:
  // `under` and `over` share the square from (20, 20) to (40, 40), where `over`, created later, is
  // on top. `inner` starts at 100 + 2 + 10 = 112 across and 50 + 2 + 10 = 62 down on the form.
  MouseTest() {
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    under = new Probe(&form, &form, "under", log, {0, 0, 40, 40});
    over = new Probe(&form, &form, "over", log, {20, 20, 40, 40});
    box = new Box(&form, &form, "box", log, {100, 50, 100, 100});
    box->clientOffset = 2;
    inner = new Probe(&form, box, "inner", log, {10, 10, 20, 20});
  }

  // The probes keep a reference to the log. Members are destroyed in reverse order, so the log has
  // to stand before the form to outlive it.
  EventLog log;
  TForm form{nullptr};
  Probe* under;
  Probe* over;
  Box* box;
  Probe* inner;
};

TEST_F(MouseTest, APressGoesToTheTopmostControlInItsOwnCoordinates) {
  // Both controls hold (25, 25); `over` gets it as 25 - 20 = 5 each way.
  form.MouseDown(mbLeft, 0, 25, 25);
  form.MouseUp(mbLeft, 0, 25, 25);
  form.MouseDown(mbLeft, 0, 5, 5);
  form.MouseUp(mbLeft, 0, 5, 5);
  // Through the box's border into its client area.
  form.MouseDown(mbLeft, 0, 100 + 2 + 15, 50 + 2 + 15);
  form.MouseUp(mbLeft, 0, 117, 67);
  // On the border itself: the box, which takes no focus.
  form.MouseDown(mbLeft, 0, 101, 51);
  form.MouseUp(mbLeft, 0, 101, 51);
  // Only the form itself is here: no probe logs anything, and the focus stays with `inner`.
  form.MouseDown(mbLeft, 0, 250, 180);
  form.MouseUp(mbLeft, 0, 250, 180);
  EXPECT_EQ(log, (std::vector<std::string>{"over enter mouse", "over down 5,5", "over up 5,5",
                                           "over leave", "under enter mouse", "under down 5,5",
                                           "under up 5,5", "under leave", "inner enter mouse",
                                           "inner down 5,5", "inner up 5,5", "box down 1,1",
                                           "box up 1,1"}));
  EXPECT_EQ(form.ActiveControl(), inner);
}

TEST_F(MouseTest, APressCapturesMovesAndTheReleaseOutsideTheControl) {
  over->logMoves = true;
  under->logMoves = true;
  form.MouseDown(mbLeft, 0, 30, 30);
  EXPECT_EQ(FakeFormHost::PressedControl(form), over);
  // This point lies on `under`, yet the captured move goes to `over`, as 5 - 20 = -15 each way.
  form.MouseMove(0, 5, 5);
  form.MouseMove(0, 290, 190);
  form.MouseUp(mbLeft, 0, 290, 190);
  EXPECT_EQ(FakeFormHost::PressedControl(form), nullptr);
  // Without a press, moves go to what is under the mouse.
  form.MouseMove(0, 5, 5);
  EXPECT_EQ(log,
            (std::vector<std::string>{"over enter mouse", "over down 10,10", "over move -15,-15",
                                      "over move 270,170", "over up 270,170", "under move 5,5"}));
}

TEST_F(MouseTest, APressOnADisabledControlDoesNothing) {
  form.FocusControl(under, TFocusReason::Other);
  // Drops the entry that focusing `under` wrote, so that the log shows the presses alone.
  log.clear();
  over->SetEnabled(false);
  // `under` holds this point too: a disabled control stops the press, it doesn't let it through to
  // what is beneath.
  form.MouseDown(mbLeft, 0, 30, 30);
  form.MouseUp(mbLeft, 0, 30, 30);
  box->SetEnabled(false);
  // `inner` is still enabled itself, but its disabled parent keeps the press from it.
  form.MouseDown(mbLeft, 0, 117, 67);
  form.MouseUp(mbLeft, 0, 117, 67);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(form.ActiveControl(), under);
  EXPECT_EQ(FakeFormHost::PressedControl(form), nullptr);
}

TEST_F(MouseTest, HidingThePressedControlReleasesTheCapture) {
  form.MouseDown(mbLeft, 0, 30, 30);
  over->Hide();
  EXPECT_EQ(FakeFormHost::PressedControl(form), nullptr);
  // `under` is now the topmost control here, but it never got the press, so it must not get the
  // release either.
  form.MouseUp(mbLeft, 0, 30, 30);
  EXPECT_EQ(log, (std::vector<std::string>{"over enter mouse", "over down 10,10", "over leave"}));
}

TEST_F(MouseTest, AHandlerMayHideItsControlAndOpenAMessageBox) {
  ShowForm(form);
  // The handler runs in the middle of the release, so the form has to cope with its pressed
  // control being hidden, and a message box opened, before MouseUp returns.
  over->onMouseUp = [this] {
    over->Hide();
    ShowMessage("Hidden");
  };
  const SeenMessageBox seen = PressOkOnNextMessageBox([this] { ClickAt(form, 30, 30); });
  EXPECT_EQ(seen.text, "Hidden");
  EXPECT_EQ(FakeFormHost::PressedControl(form), nullptr);
  // The box closed with nothing focused: the first in tab order took it.
  EXPECT_EQ(form.ActiveControl(), under);
  ClickAt(form, 30, 30);
  // `under` starts at the form's corner, so the form's coordinates reach it unchanged.
  EXPECT_EQ(log.back(), "under up 30,30");
}

TEST_F(MouseTest, AHandlerMayDestroyItsControl) {
  ShowForm(form);
  over->onMouseUp = [this] {
    // Deletes the probe inside its own MouseUp. That works because Probe::MouseUp calls a copy of
    // the handler and touches no member after it.
    delete over;
    over = nullptr;
  };
  ClickAt(form, 30, 30);
  EXPECT_EQ(FakeFormHost::PressedControl(form), nullptr);
  // The focus went with the destroyed control, and nothing takes it until the next click.
  EXPECT_EQ(form.ActiveControl(), nullptr);
  ClickAt(form, 30, 30);
  EXPECT_EQ(log.back(), "under up 30,30");
  EXPECT_EQ(form.ActiveControl(), under);
}

TEST_F(MouseTest, QtEventsReachTheControls) {
  ShowForm(form);
  // Showing the form gave `under` the focus, which is why its leaving comes first in the log
  // expected below.
  log.clear();
  over->logMoves = true;
  PressAt(form, 30, 30);
  MoveTo(form, 250, 150);
  ReleaseAt(form, 250, 150);
  EXPECT_EQ(log, (std::vector<std::string>{"under leave", "over enter mouse", "over down 10,10",
                                           "over move 230,130", "over up 230,130"}));
}

}  // namespace
