// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/object.h"
#include "platform/object_guard.h"
#include "platform/panel.h"
#include "tests/platform/core/probe_control.h"
#include "tests/support/fake_form_host.h"

namespace {

TEST(Fire, TellsWhetherTheSenderSurvivedItsHandler) {
  TForm form(nullptr, std::make_unique<FakeFormHost>());
  auto* button = new TButton(&form);
  // With no handler set, nothing can destroy the sender, so the answer is true.
  EXPECT_TRUE(button->Click()) << "no handler";
  button->OnClick = [](TObject*) {};
  EXPECT_TRUE(button->Click());
  // The click goes on after its own button is gone, so the result has to come from something other
  // than the button's members.
  button->OnClick = [](TObject* sender) { delete sender; };
  EXPECT_FALSE(button->Click());
  // The deleted button has taken itself off its owner's list, so the form won't delete it a second
  // time.
  EXPECT_EQ(form.ComponentCount(), 0);
}

// A handler that clicks its button again, the inner handler destroying it:
// the inner and the outer call are both told.
TEST(Fire, EveryNestedCallIsToldOfTheSendersEnd) {
  TForm form(nullptr, std::make_unique<FakeFormHost>());
  auto* button = new TButton(&form);
  int depth = 0;
  bool innerSurvived = true;
  button->OnClick = [&depth, &innerSurvived](TObject* sender) {
    // The outer call sees 0 and clicks again, the inner one sees 1 and deletes the button. Both
    // calls are then still on the stack with their sender gone.
    if (depth++ == 0) {
      // The result is stored through a capture after the button has been destroyed, so the running
      // handler must not live only inside the button.
      innerSurvived = static_cast<TButton*>(sender)->Click();
    } else {
      delete sender;
    }
  };
  EXPECT_FALSE(button->Click());
  EXPECT_FALSE(innerSurvived);
  EXPECT_EQ(depth, 2);
}

// A handler may replace its own event while it runs: it runs on as it was
// when the event fired, and the next click runs the new one.
TEST(Fire, AHandlerMayReplaceItsOwnEvent) {
  TForm form(nullptr, std::make_unique<FakeFormHost>());
  auto* button = new TButton(&form);
  int first = 0;
  int second = 0;
  button->OnClick = [&first, &second, button](TObject*) {
    // Replaces the very function that is running. The increment below reads a capture of the old
    // one, which works only if the firing keeps that function alive until it returns.
    button->OnClick = [&second](TObject*) { ++second; };
    ++first;
  };
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// Guards on one object need not end in the order they were made: whichever
// ends first, the others still see the object go.
TEST(ObjectGuard, GuardsOnOneObjectEndInAnyOrder) {
  // Ends the first, the middle and the last guard in turn, so that leaving any place among the
  // guards of one object is covered.
  for (int first = 0; first < 3; ++first) {
    SCOPED_TRACE(first);
    auto object = std::make_unique<TObject>();
    std::unique_ptr<ObjectGuard> guards[3];
    for (auto& guard : guards) {
      guard = std::make_unique<ObjectGuard>(object.get());
    }
    // The modulo picks the other two: with first = 2 they are guards 0 and 1. One of them is asked
    // before the object goes as well, since the end of another guard must not look like the end of
    // the object.
    guards[first].reset();
    EXPECT_TRUE(guards[(first + 1) % 3]->Alive());
    object.reset();
    EXPECT_FALSE(guards[(first + 1) % 3]->Alive());
    EXPECT_FALSE(guards[(first + 2) % 3]->Alive());
  }
}

// What makes the handler run. CaseName uses the values as indexes, so its lists must keep the same
// order and length.
enum class Trigger { Click, Enter, Space, MouseUp, FocusLeaving, FocusEntering };
// What the handler destroys: the control it runs for, the panel around that control, or the
// control after it in tab order.
enum class Victim { Control, Container, Next };

struct SurvivalCase {
  Trigger trigger;
  Victim victim;
};

// Builds a readable test name, such as click_deletes_its_container for Click and Container.
// GoogleTest needs each name to be unique and made of letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<SurvivalCase>& info) {
  static const char* const triggers[] = {"click",   "enter",         "space",
                                         "mouseup", "focus_leaving", "focus_entering"};
  static const char* const victims[] = {"itself", "its_container", "the_next"};
  return std::string(triggers[static_cast<int>(info.param.trigger)]) + "_deletes_" +
         victims[static_cast<int>(info.param.victim)];
}

// A panel holding the control whose handler runs (a button for clicks and
// keys, a probe for the rest) and the control after it in tab order; a
// button outside the panel checks that input still works afterwards.
class HandlerSurvivalTest : public testing::TestWithParam<SurvivalCase> {
 protected:
  HandlerSurvivalTest() {
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 200, 100);
    const Trigger trigger = GetParam().trigger;
    const bool button =
        trigger == Trigger::Click || trigger == Trigger::Enter || trigger == Trigger::Space;
    if (button) {
      auto* b = new TButton(&form);
      b->OnClick = [this](TObject*) { DeleteVictim(); };
      subject = b;
    } else {
      // Made without a parent; it gets the panel further down, together with the button variant,
      // so both kinds take the same place.
      auto* probe = new Probe(&form, nullptr, "subject", log);
      const std::function<void()> run = [this] { DeleteVictim(); };
      if (trigger == Trigger::MouseUp) {
        probe->onMouseUp = run;
      } else if (trigger == Trigger::FocusLeaving) {
        probe->onFocusLeft = run;
      } else {
        probe->onFocusEntered = run;
      }
      subject = probe;
    }
    // Parented before next, so it comes first in tab order: the first Tab enters it and the second
    // leads to next.
    subject->SetParent(panel);
    subject->SetBounds(10, 10, 40, 20);
    next->SetParent(panel);
    next->SetBounds(100, 10, 40, 20);
    outside->SetParent(&form);
    outside->SetBounds(10, 150, 40, 20);
    outside->OnClick = [this](TObject*) { ++outsideClicks; };
  }

  // Each pointer is cleared after its delete so that the checks can tell a live control from a
  // destroyed one. With the container only panel is cleared, since the children outlive their
  // parent and merely drop off the form.
  void DeleteVictim() {
    ++handled;
    switch (GetParam().victim) {
      case Victim::Control:
        delete subject;
        subject = nullptr;
        break;
      case Victim::Container:
        delete panel;
        panel = nullptr;
        break;
      case Victim::Next:
        delete next;
        next = nullptr;
        break;
    }
  }

  void RunTrigger() {
    switch (GetParam().trigger) {
      case Trigger::Click:
      case Trigger::MouseUp:
        // The point lies on the subject. A control has to be pressed first for the release to
        // reach it, and the form must then forget it as pressed even when the handler has
        // destroyed it.
        form.MouseDown(mbLeft, 0, 20, 20);
        form.MouseUp(mbLeft, 0, 20, 20);
        break;
      case Trigger::Enter:
        form.FocusControl(subject, TFocusReason::Other);
        form.KeyDown(VK_RETURN, 0);
        // The release is sent in any case, so if the handler already ran on the key press, it
        // arrives after the deletion.
        form.KeyUp(VK_RETURN, 0);
        break;
      case Trigger::Space:
        form.FocusControl(subject, TFocusReason::Other);
        form.KeyDown(VK_SPACE, 0);
        form.KeyUp(VK_SPACE, 0);
        break;
      case Trigger::FocusLeaving:
        // The subject needs the focus before it can lose it. Tab then heads for next, so with
        // Victim::Next the handler destroys the control that is about to receive the focus.
        form.FocusControl(subject, TFocusReason::Other);
        form.KeyDown(VK_TAB, 0);
        break;
      case Trigger::FocusEntering:
        // Nothing is focused yet, so Tab enters the first control in the order, the subject.
        form.KeyDown(VK_TAB, 0);
        break;
    }
  }

  // Before the form, so that it outlives the probe writing to it; the form in turn comes before
  // the controls, whose initialisers name it as owner.
  EventLog log;
  TForm form{nullptr, std::make_unique<FakeFormHost>()};
  TPanel* panel = new TPanel(&form);
  TWinControl* subject = nullptr;
  TButton* next = new TButton(&form);
  TButton* outside = new TButton(&form);
  int handled = 0;
  int outsideClicks = 0;
};

TEST_P(HandlerSurvivalTest, NothingTouchesWhatTheHandlerDestroyed) {
  RunTrigger();
  // Exactly once: the trigger did reach the handler, and nothing ran it a second time for a
  // control that was on its way out.
  EXPECT_EQ(handled, 1);
  // The form keeps no destroyed or unreachable control as focused or pressed.
  EXPECT_EQ(FakeFormHost::PressedControl(form), nullptr);
  // No focus is a valid outcome as well. A destroyed control's pointer was cleared and can't match
  // a focused one; a child that dropped off with its panel still has its pointer, and CanFocus is
  // what rules it out.
  if (TWinControl* focused = form.ActiveControl()) {
    EXPECT_TRUE(focused == subject || focused == next || focused == outside);
    EXPECT_TRUE(focused->CanFocus());
  }
  // Input goes on.
  form.MouseDown(mbLeft, 0, 20, 160);
  // The point lies on the outside button, at 10,150 with 40 × 20. It is outside the panel and
  // never a victim, so this click has to work in each case.
  form.MouseUp(mbLeft, 0, 20, 160);
  EXPECT_EQ(outsideClicks, 1);
  EXPECT_EQ(form.ActiveControl(), outside);
}

// Pairs each trigger with each victim, 6 × 3 = 18 cases written out by hand; a new value in either
// enum needs its cases here and its name in CaseName.
INSTANTIATE_TEST_SUITE_P(Handlers, HandlerSurvivalTest,
                         testing::Values(SurvivalCase{Trigger::Click, Victim::Control},
                                         SurvivalCase{Trigger::Click, Victim::Container},
                                         SurvivalCase{Trigger::Click, Victim::Next},
                                         SurvivalCase{Trigger::Enter, Victim::Control},
                                         SurvivalCase{Trigger::Enter, Victim::Container},
                                         SurvivalCase{Trigger::Enter, Victim::Next},
                                         SurvivalCase{Trigger::Space, Victim::Control},
                                         SurvivalCase{Trigger::Space, Victim::Container},
                                         SurvivalCase{Trigger::Space, Victim::Next},
                                         SurvivalCase{Trigger::MouseUp, Victim::Control},
                                         SurvivalCase{Trigger::MouseUp, Victim::Container},
                                         SurvivalCase{Trigger::MouseUp, Victim::Next},
                                         SurvivalCase{Trigger::FocusLeaving, Victim::Control},
                                         SurvivalCase{Trigger::FocusLeaving, Victim::Container},
                                         SurvivalCase{Trigger::FocusLeaving, Victim::Next},
                                         SurvivalCase{Trigger::FocusEntering, Victim::Control},
                                         SurvivalCase{Trigger::FocusEntering, Victim::Container},
                                         SurvivalCase{Trigger::FocusEntering, Victim::Next}),
                         CaseName);

}  // namespace
