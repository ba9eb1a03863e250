// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <memory>

#include "platform/form.h"
#include "platform/qt/qt_form_host.h"
#include "tests/platform/core/probe_control.h"
#include "tests/support/fake_form_host.h"
#include "tests/support/form_driver.h"

namespace {

// PanelA (made first in tab order afterwards) and PanelB are containers that
// don't take the focus; in PanelB one control is hidden and one disabled.
// The form's own logic runs in a fake window; what Qt does to it, in Qt's.
class FocusTestBase : public testing::Test {
 protected:
  // PanelB is made first and a1 before a2, so the SetTabOrder calls are what put PanelA and a2 in
  // front; a list in creation order would fail the tests. Hiding and disabling b2 and b3 writes to
  // no test's account, as the log is cleared last.
  explicit FocusTestBase(std::unique_ptr<TForm> made) : form_(std::move(made)), form(*form_) {
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    panelB = new Box(&form, &form, "PanelB", log, {0, 0, 100, 100});
    b1 = new Probe(&form, panelB, "b1", log);
    b2 = new Probe(&form, panelB, "b2", log);
    b3 = new Probe(&form, panelB, "b3", log);
    b4 = new Probe(&form, panelB, "b4", log);
    panelA = new Box(&form, &form, "PanelA", log, {100, 0, 100, 100});
    a1 = new Probe(&form, panelA, "a1", log);
    a2 = new Probe(&form, panelA, "a2", log);
    f1 = new Probe(&form, &form, "f1", log, {250, 0, 10, 10});
    b2->Hide();
    b3->SetEnabled(false);
    panelA->SetTabOrder(0);
    a2->SetTabOrder(0);
    log.clear();
  }

  // Declared before the form, so it is destroyed after it: the controls write to this log and must
  // not outlive it.
  EventLog log;
  std::unique_ptr<TForm> form_;
  // Bound to what form_ points to, so it has to be declared after form_; members are initialised
  // in the order of their declaration.
  TForm& form;
  Box* panelA;
  Box* panelB;
  Probe *a1, *a2, *b1, *b2, *b3, *b4, *f1;
};

// Runs on the fake host, so no Qt window is involved.
class FocusTest : public FocusTestBase {
 protected:
  FocusTest() : FocusTestBase(std::make_unique<TForm>(nullptr, std::make_unique<FakeFormHost>())) {}
};

// With no host passed in, the form makes its own Qt window, which the tests reach through
// HostWidget.
class QtFocusTest : public FocusTestBase {
 protected:
  QtFocusTest() : FocusTestBase(std::make_unique<TForm>(nullptr)) {}
};

TEST_F(FocusTest, TabListIsNestedByContainerAndSkipsWhatCantTakeTheFocus) {
  EXPECT_EQ(panelA->TabOrder(), 0);
  EXPECT_EQ(panelB->TabOrder(), 1);
  EXPECT_EQ(f1->TabOrder(), 2);
  // The children of a container stay together at their container's place: a2 and a1 for PanelA,
  // then b1 and b4 without the hidden b2 and the disabled b3, then f1.
  EXPECT_EQ(TabNames(form), (std::vector<std::string>{"a2", "a1", "b1", "b4", "f1"}));

  panelA->Hide();
  EXPECT_EQ(TabNames(form), (std::vector<std::string>{"b1", "b4", "f1"}));
  panelB->SetEnabled(false);
  EXPECT_EQ(TabNames(form), (std::vector<std::string>{"f1"}));
  f1->SetTabStop(false);
  EXPECT_TRUE(form.TabList().empty());
}

// The new control gets the last place within PanelA, not within the form, so it comes after a1 but
// still before b1.
TEST_F(FocusTest, ANewcomerGoesAfterEverySiblingItHas) {
  auto* late = new Probe(&form, panelA, "late", log);
  EXPECT_GT(late->TabOrder(), a1->TabOrder());
  EXPECT_GT(late->TabOrder(), a2->TabOrder());
  EXPECT_EQ(TabNames(form), (std::vector<std::string>{"a2", "a1", "late", "b1", "b4", "f1"}));
}

TEST_F(FocusTest, TabAndShiftTabStepThroughTheListAndWrap) {
  std::vector<std::string> seen;
  // There are five stops, so the sixth press shows the wrap back to a2. The first press starts
  // with nothing focused and takes the first stop.
  for (int i = 0; i < 6; ++i) {
    form.KeyDown(VK_TAB, 0);
    seen.push_back(form.ActiveControl()->Name());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a2", "a1", "b1", "b4", "f1", "a2"}));
  form.KeyDown(VK_TAB, ssShift);
  EXPECT_EQ(form.ActiveControl(), f1);
  form.KeyDown(VK_TAB, ssShift);
  EXPECT_EQ(form.ActiveControl(), b4);
  // The Tab key itself never reaches the control.
  for (const std::string& entry : log) {
    EXPECT_EQ(entry.find("keydown"), std::string::npos) << entry;
  }
  EXPECT_EQ(log.back(), "b4 enter backtab");
}

TEST_F(FocusTest, WithNothingFocusedShiftTabStartsAtTheEnd) {
  form.SelectNext(false);
  EXPECT_EQ(form.ActiveControl(), f1);
  EXPECT_EQ(log, (std::vector<std::string>{"f1 enter backtab"}));
}

TEST_F(FocusTest, MovingTheFocusLeavesTheOldControlFirst) {
  ASSERT_TRUE(form.FocusControl(b1, TFocusReason::Other));
  ASSERT_TRUE(form.FocusControl(f1, TFocusReason::Tab));
  // One log is shared by all probes, so the order of leave and enter across two controls can be
  // checked.
  EXPECT_EQ(log, (std::vector<std::string>{"b1 enter other", "b1 leave", "f1 enter tab"}));
  EXPECT_TRUE(f1->Focused());
  EXPECT_FALSE(b1->Focused());
}

TEST_F(FocusTest, WhatCantTakeTheFocusIsRefused) {
  ASSERT_TRUE(form.FocusControl(b1, TFocusReason::Other));
  TForm other(nullptr);
  auto* stranger = new Probe(&other, &other, "stranger", log);
  // One control for each reason to refuse: hidden, disabled, a container that takes no focus, a
  // control on another form, and null. A refusal must also leave the present focus alone.
  for (TWinControl* control : std::vector<TWinControl*>{b2, b3, panelA, stranger, nullptr}) {
    EXPECT_FALSE(form.FocusControl(control, TFocusReason::Other));
  }
  EXPECT_EQ(form.ActiveControl(), b1);
}

// Three ways to lose the focus: the control itself is hidden, its container is hidden, its
// container is disabled. In each case the form moves the focus to no other control, although some
// could take it.
TEST_F(FocusTest, AHiddenFocusedControlLeavesNoFocus) {
  form.FocusControl(b4, TFocusReason::Other);
  b4->Hide();
  EXPECT_EQ(form.ActiveControl(), nullptr);
  EXPECT_EQ(log.back(), "b4 leave");

  form.FocusControl(a1, TFocusReason::Other);
  panelA->Hide();
  EXPECT_EQ(form.ActiveControl(), nullptr);

  form.FocusControl(b1, TFocusReason::Other);
  panelB->SetEnabled(false);
  EXPECT_EQ(form.ActiveControl(), nullptr);
  EXPECT_EQ(log.back(), "b1 leave");
}

TEST_F(FocusTest, ADestroyedFocusedControlLeavesNoFocus) {
  form.FocusControl(a1, TFocusReason::Other);
  delete a1;
  EXPECT_EQ(form.ActiveControl(), nullptr);
  form.FocusControl(b4, TFocusReason::Other);
  // Deletes the container of the focused control, not the control itself; the form has to drop the
  // focus because b4 is no longer on it.
  delete panelB;
  EXPECT_EQ(form.ActiveControl(), nullptr);
  // Its children outlived it, off the form.
  EXPECT_EQ(b4->Parent(), nullptr);
  EXPECT_EQ(TabNames(form), (std::vector<std::string>{"a2", "f1"}));
}

// Activation fills an empty focus and never moves an existing one, so returning to a window keeps
// the user's place.
TEST_F(FocusTest, ActivateFocusesTheFirstInTabOrderOnlyWhenNothingIs) {
  form.Activate();
  EXPECT_EQ(form.ActiveControl(), a2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2 enter activation"}));
  form.FocusControl(f1, TFocusReason::Other);
  form.Activate();
  EXPECT_EQ(form.ActiveControl(), f1);
}

// Unlike the form's tab list, the search never leaves the parent. From b1 it passes over b2 and
// b3, and from b4 it wraps to b1. A control that is the only candidate is its own successor; when
// it can't take the focus either, the result is null.
TEST_F(FocusTest, NextInParentStaysAmongTheParentsControlsAndWraps) {
  EXPECT_EQ(form.NextInParent(b1, true), b4);
  EXPECT_EQ(form.NextInParent(b4, true), b1);
  EXPECT_EQ(form.NextInParent(b1, false), b4);
  EXPECT_EQ(form.NextInParent(a2, true), a1);
  a1->Hide();
  EXPECT_EQ(form.NextInParent(a2, true), a2);
  a2->SetEnabled(false);
  EXPECT_EQ(form.NextInParent(a2, true), nullptr);
}

TEST_F(FocusTest, OtherKeysGoToTheFocusedControl) {
  // Without a focused control the key is dropped and not handed to some default control.
  form.KeyDown(VK_SPACE, 0);
  EXPECT_TRUE(log.empty());
  form.FocusControl(b1, TFocusReason::Other);
  form.KeyDown(VK_SPACE, 0);
  form.KeyUp(VK_SPACE, 0);
  form.MouseWheel(0, -120);
  EXPECT_EQ(log, (std::vector<std::string>{"b1 enter other", "b1 keydown 32", "b1 keyup 32",
                                           "b1 wheel -120"}));
}

TEST_F(QtFocusTest, QtTabKeysFollowTheFormsOrder) {
  ShowForm(form);
  EXPECT_EQ(form.ActiveControl(), a2);
  TypeKey(form, Qt::Key_Tab);
  EXPECT_EQ(form.ActiveControl(), a1);
  // A windowless control's keys come through the host.
  EXPECT_TRUE(HostWidget(form)->hasFocus());
  // Going back can reach the host as Tab with Shift or as Qt's own Backtab key, so both are tried:
  // the first goes from a1 to a2, the second wraps from a2 to f1.
  TypeKey(form, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(form.ActiveControl(), a2);
  TypeKey(form, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.ActiveControl(), f1);
  TypeKey(form, Qt::Key_Space);
  EXPECT_EQ(log.back(), "f1 keyup 32");
}

TEST_F(QtFocusTest, WindowActivationFocusesTheFirstWhenNothingIs) {
  ShowForm(form);
  form.FocusControl(b4, TFocusReason::Other);
  b4->Hide();
  ASSERT_EQ(form.ActiveControl(), nullptr);
  // Sent by hand, so the test doesn't depend on a window manager activating the window. sendEvent
  // delivers at once and leaves the event with the caller, so the same one can be sent twice.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(HostWidget(form), &activate);
  EXPECT_EQ(form.ActiveControl(), a2);
  // Once something has the focus, activation leaves it there.
  form.FocusControl(b1, TFocusReason::Other);
  QApplication::sendEvent(HostWidget(form), &activate);
  EXPECT_EQ(form.ActiveControl(), b1);
}

}  // namespace
