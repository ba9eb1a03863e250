// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/draw_grid.h"
#include "platform/form.h"
#include "platform/panel.h"
#include "platform/update_burst.h"
#include "tests/platform/core/probe_control.h"
#include "tests/support/fake_form_host.h"
#include "tests/support/recording_paint_backend.h"

namespace {

// A form in a fake window, 200 × 100, white.
class FakeHostTest : public testing::Test {
 protected:
  FakeHostTest() {
    // The form takes ownership of the host, so the raw pointer has to be read before the move; it
    // stays valid only as long as the form lives.
    auto made = std::make_unique<FakeFormHost>();
    host = made.get();
    form = std::make_unique<TForm>(nullptr, std::move(made));
    form->SetClientWidth(200);
    form->SetClientHeight(100);
    form->SetColor(clWhite);
  }

  // Takes the dirty area in form coordinates and returns what was drawn as text, in drawing order.
  // A new backend for each call keeps the calls of one painting apart from those of the next.
  std::vector<std::string> Paint(const TRect& dirty) {
    RecordingPaintBackend backend;
    TCanvas canvas(backend, dirty);
    FakeFormHost::PaintArea(*form, canvas, dirty);
    return backend.calls;
  }

  // Borrowed: the form owns it.
  FakeFormHost* host;
  std::unique_ptr<TForm> form;
};

// A panel with a sunken edge holding a button, and a button on the form
// that overlaps the panel.
class PaintWalkTest : public FakeHostTest {
 protected:
  // Parenting order sets the stacking order: panel first, top after it, so top lies over the
  // panel. The panel spans 10,10 to 110,70 and top 100,50 to 140,80; they share the strip from
  // 100,50 to 110,70.
  PaintWalkTest() {
    panel->SetParent(form.get());
    panel->SetBounds(10, 10, 100, 60);
    panel->SetBorderStyle(bsSingle);
    inner->SetParent(panel);
    inner->SetBounds(5, 5, 30, 20);
    inner->SetCaption("In");
    top->SetParent(form.get());
    top->SetBounds(100, 50, 40, 30);
  }

  // These initialisers run after the base class constructor and before this class's own
  // constructor body, so the form already exists as the owner and the body only has to place the
  // controls.
  TPanel* panel = new TPanel(form.get());
  TButton* inner = new TButton(form.get());
  TButton* top = new TButton(form.get());
};

// A parent comes before its children and a later sibling after an earlier one. The inner button's
// left is 10 for the panel, 2 for its edge and 5 of its own, so 17, and its right is 17 + 30 = 47.
// The button called top has no caption, so its entry has no quoted part.
TEST_F(PaintWalkTest, ChildrenArePaintedInZOrderOverTheirParents) {
  EXPECT_EQ(Paint({0, 0, 200, 100}),
            (std::vector<std::string>{
                "fill 0,0,200,100 ffffff",
                "fill 10,10,110,70 80000001",
                "sunken 10,10,110,70 10,10,110,70",
                "raised 12,12,108,68 10,10,110,70",
                // The panel's client area starts inside its two-pixel edge.
                "button 17,17,47,37 'In' 17,17,47,37",
                "button 100,50,140,80 100,50,140,80",
            }));
}

// Fills are cut to the dirty area, while edges and buttons keep their full rectangle and carry the
// clip beside it, since a cut bevel would draw its edges in the wrong place. For the panel the
// clip is where 105,60,120,75 meets 10,10,110,70, which is 105,60,110,70. The inner button, ending
// at 47,37, is left out.
TEST_F(PaintWalkTest, OnlyWhatMeetsTheDirtyAreaIsPaintedAndClippedToIt) {
  EXPECT_EQ(Paint({105, 60, 120, 75}), (std::vector<std::string>{
                                           "fill 105,60,120,75 ffffff",
                                           "fill 105,60,110,70 80000001",
                                           "sunken 10,10,110,70 105,60,110,70",
                                           "raised 12,12,108,68 105,60,110,70",
                                           "button 100,50,140,80 105,60,120,75",
                                       }));
  // A child is cut at its parent's client area, not its bounds.
  inner->SetLeft(90);
  // The button now starts at 10 + 2 + 90 = 102 and would end at 132. The panel's client area ends
  // at 110 - 2 = 108, so the clip stops there, although the dirty area reaches 111 and the panel
  // itself 110.
  EXPECT_EQ(Paint({105, 15, 111, 30}), (std::vector<std::string>{
                                           "fill 105,15,111,30 ffffff",
                                           "fill 105,15,110,30 80000001",
                                           "sunken 10,10,110,70 105,15,110,30",
                                           "raised 12,12,108,68 105,15,110,30",
                                           "button 102,17,132,37 'In' 105,17,108,30",
                                       }));
}

// The inner button is not hidden itself; it goes unpainted because the walk doesn't descend into a
// hidden panel.
TEST_F(PaintWalkTest, HiddenControlsAndWhatIsOnThemAreNotPainted) {
  panel->Hide();
  top->Hide();
  EXPECT_EQ(Paint({0, 0, 200, 100}), (std::vector<std::string>{"fill 0,0,200,100 ffffff"}));
}

TEST_F(PaintWalkTest, WhatAnOpaqueChildCoversIsNotPainted) {
  // Inside the panel's bevels: the form's background is not filled, and the
  // bevels have nothing to draw.
  EXPECT_EQ(Paint({60, 20, 70, 30}), (std::vector<std::string>{"fill 60,20,70,30 80000001"}));
  // A grid over the panel covers it and the button under it as well.
  auto* grid = new TDrawGrid(form.get());
  grid->SetParent(panel);
  // The panel is 100 × 60 with two pixels of edge on each side, so 96 × 56 fills its client area
  // exactly.
  grid->SetBounds(0, 0, 96, 56);
  // This area lies wholly inside the inner button, which spans 17,17 to 47,37, so without the grid
  // on top both the button and the panel's fill would show up here.
  const std::vector<std::string> calls = Paint({20, 20, 30, 30});
  // With no calls at all the loop below would pass without checking anything.
  ASSERT_FALSE(calls.empty());
  for (const std::string& call : calls) {
    EXPECT_EQ(call.find("80000001"), std::string::npos) << call;
    EXPECT_EQ(call.find("button"), std::string::npos) << call;
  }
}

// The dirty area starts at the panel's left edge, 10, so the panel covers it and the form's fill
// is left out. The grid starts at 12, so the columns 10 and 11 still need the panel.
TEST_F(PaintWalkTest, ABorderOutsideTheCoveringChildIsStillPainted) {
  auto* grid = new TDrawGrid(form.get());
  grid->SetParent(panel);
  grid->SetBounds(0, 0, 96, 56);
  // Over the panel's edge and its client area: the panel paints, the
  // grid paints over it.
  const std::vector<std::string> calls = Paint({10, 30, 20, 40});
  // The entries are read by index below, so a shorter list has to stop the test here. What the
  // grid itself draws is left open.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "fill 10,30,20,40 80000001");
  EXPECT_EQ(calls[1], "sunken 10,10,110,70 10,30,20,40");
}

// All controls are painted through one canvas, so whatever one handler sets would leak into the
// next control unless the canvas is reset between them.
TEST_F(FakeHostTest, ACanvasStartsEveryControlInTheFormsFontAndAFreshBrush) {
  form->Font().SetHeight(-20);
  EventLog log;
  auto* first = new Probe(form.get(), form.get(), "first", log, {0, 0, 10, 10});
  first->SetColor(clRed);
  auto* second = new Box(form.get(), form.get(), "second", log, {20, 0, 10, 10});
  // The clip rectangle is in the control's own coordinates: the box sits at 20,0 on the form and
  // still sees 0,0,10,10.
  second->onPaint = [](TCanvas& canvas) {
    EXPECT_EQ(canvas.Font().Height(), -20);
    EXPECT_EQ(canvas.Brush().Color(), clWhite);
    EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 10, 10}));
  };
  // Runs before the second control's handler, because the first is lower in the stacking order; it
  // leaves behind a font and a brush that the second must not see.
  first->onPaint = [](TCanvas& canvas) {
    canvas.Font().SetHeight(-5);
    canvas.Brush().SetColor(clBlue);
  };
  Paint({0, 0, 200, 100});
  // The expectations above sit inside a handler, so this also proves that the second handler ran
  // at all.
  EXPECT_EQ(log, (std::vector<std::string>{"first paint", "second paint"}));
}

TEST_F(FakeHostTest, ChangesAskTheHostToPaintTheirPlaceOnce) {
  EventLog log;
  auto* box = new Box(form.get(), form.get(), "box", log, {100, 50, 60, 40});
  box->clientOffset = 2;
  auto* near = new Probe(form.get(), box, "near", log, {10, 10, 10, 10});
  auto* far = new Probe(form.get(), form.get(), "far", log, {0, 0, 10, 10});
  // Creating controls leaves areas pending, and a change inside a pending area asks nothing.
  // Painting the whole form empties what is pending; clearing the list below only drops the record
  // of requests. The tests that count requests need both, in this order.
  FakeFormHost::Painted(*form, {{0, 0, 200, 100}});
  host->requests.clear();
  // Left is 100 for the box, 2 for its border and 10 for the control, so 112; top is 50 + 2 + 10 =
  // 62. The size of 10 × 10 gives 122,72 as the far corner.
  near->SetColor(clRed);
  // In form coordinates, through the box's border.
  EXPECT_EQ(host->requests, (std::vector<TRect>{{112, 62, 122, 72}}));
  // Inside what is pending already: nothing more to ask.
  near->SetColor(clBlue);
  EXPECT_EQ(host->requests.size(), 1u);
  // Far apart: an area of its own.
  far->SetColor(clRed);
  EXPECT_EQ(host->requests.back(), (TRect{0, 0, 10, 10}));
  // Close by: the pending area grows.
  near->SetLeft(25);
  // A move dirties the old place and the new one. The new left is 100 + 2 + 25 = 127, so 112..122
  // and 127..137 together with the area still pending span 112 to 137.
  EXPECT_EQ(host->requests.back(), (TRect{112, 62, 137, 72}));
  // Once painted, the same change asks again.
  FakeFormHost::Painted(*form, {{0, 0, 10, 10}, {100, 50, 200, 100}});
  host->requests.clear();
  near->SetColor(clRed);
  far->SetColor(clBlue);
  // Nothing is left of the joined areas: each control asks for its current place alone, in the
  // order of the changes.
  EXPECT_EQ(host->requests, (std::vector<TRect>{{127, 62, 137, 72}, {0, 0, 10, 10}}));
}

// Inside an update nothing on the container asks to be painted, whatever
// its children do; the outermost EndUpdate asks once for all of it. What
// lies outside the container still asks at once.
TEST_F(FakeHostTest, AnUpdateAsksOnceForTheWholeContainerAtItsEnd) {
  EventLog log;
  auto* box = new Box(form.get(), form.get(), "box", log, {100, 50, 60, 40});
  auto* inner = new Probe(form.get(), box, "inner", log, {10, 10, 10, 10});
  auto* deep = new Probe(form.get(), inner, "deep", log, {2, 2, 5, 5});
  auto* far = new Probe(form.get(), form.get(), "far", log, {0, 0, 10, 10});
  FakeFormHost::Painted(*form, {{0, 0, 200, 100}});
  host->requests.clear();
  // Updates nest, so two begins need two ends; the first EndUpdate below must stay silent.
  box->BeginUpdate();
  box->BeginUpdate();
  deep->SetColor(clRed);
  inner->SetColor(clRed);
  inner->SetLeft(30);
  inner->Hide();
  auto* added = new TButton(form.get());
  added->SetParent(box);
  // Removing a control, and with it the parent of another one, is a change to the box as well and
  // must also wait for the end of the update.
  delete inner;
  box->EndUpdate();
  EXPECT_TRUE(host->requests.empty());
  // The box is still inside its outer update here, which shows that holding back is confined to
  // the container and doesn't silence the whole form.
  far->SetColor(clRed);
  EXPECT_EQ(host->requests, (std::vector<TRect>{{0, 0, 10, 10}}));
  box->EndUpdate();
  // The whole box, from 100,50 to 100 + 60, 50 + 40, and not the sum of the places that changed.
  EXPECT_EQ(host->requests.back(), (TRect{100, 50, 160, 90}));
  EXPECT_FALSE(box->Updating());
  FakeFormHost::Painted(*form, {{0, 0, 200, 100}});
  host->requests.clear();
  // Clipped to the box.
  added->SetLeft(1);
  // The button was never given bounds, so it has its default size at 0,0 of the box. Moving it by
  // one joins old and new place from 100 on; its height of 25 ends at 75, and the right side is
  // cut at the box's edge, 160.
  EXPECT_EQ(host->requests, (std::vector<TRect>{{100, 50, 160, 75}}));
}

// A burst that an exception leaves still ends its update: the container is
// asked for once, as after any burst.
TEST_F(FakeHostTest, ABurstLeftByAnExceptionStillEndsItsUpdate) {
  EventLog log;
  auto* box = new Box(form.get(), form.get(), "box", log, {100, 50, 60, 40});
  auto* inner = new Probe(form.get(), box, "inner", log, {10, 10, 10, 10});
  FakeFormHost::Painted(*form, {{0, 0, 200, 100}});
  host->requests.clear();
  const auto changeAndFail = [&] {
    // The update ends in the burst's destructor, which runs while the exception unwinds the
    // lambda, before EXPECT_THROW catches it. That is why the burst has to be a named local and
    // not a temporary, which would end its update on the same line.
    const UpdateBurst burst(*box);
    inner->SetColor(clRed);
    throw std::runtime_error("a handler failed");
  };
  EXPECT_THROW(changeAndFail(), std::runtime_error);
  EXPECT_FALSE(box->Updating());
  // Only the inner control changed, yet the whole box is asked for, as the end of an update
  // doesn't track which parts changed.
  EXPECT_EQ(host->requests, (std::vector<TRect>{{100, 50, 160, 90}}));
}

// Nothing inside a hidden container shows: its changes ask for nothing, and
// showing it asks for all of it.
TEST_F(FakeHostTest, AChangeInsideAHiddenContainerAsksNothing) {
  EventLog log;
  auto* box = new Box(form.get(), form.get(), "box", log, {100, 50, 60, 40});
  auto* inner = new Probe(form.get(), box, "inner", log, {10, 10, 10, 10});
  // Hidden before the form counts as painted, so that what the hiding itself leaves pending is
  // gone before the requests are looked at.
  box->Hide();
  FakeFormHost::Painted(*form, {{0, 0, 200, 100}});
  host->requests.clear();
  inner->SetColor(clRed);
  inner->SetLeft(20);
  EXPECT_TRUE(host->requests.empty());
  box->Show();
  // One request for the full box also covers the inner control at its new place, whose move was
  // never asked for.
  EXPECT_EQ(host->requests, (std::vector<TRect>{{100, 50, 160, 90}}));
}

// What is known to be pending in a container with a border holds only what
// lies inside the pending area: a child just beyond it still asks.
TEST_F(FakeHostTest, AChangeBesideAPendingPartOfAContainerAsksForItsPlace) {
  EventLog log;
  auto* box = new Box(form.get(), form.get(), "box", log, {100, 50, 60, 40});
  box->clientOffset = 2;
  auto* first = new Probe(form.get(), box, "first", log, {0, 0, 10, 10});
  auto* corner = new Probe(form.get(), box, "corner", log, {10, 10, 2, 2});
  FakeFormHost::Painted(*form, {{0, 0, 200, 100}});
  host->requests.clear();
  // The control starts at 100 + 2, 50 + 2, so the first change asks for 102,52 to 112,62; the
  // second finds that pending and asks nothing.
  first->SetColor(clRed);
  first->SetColor(clBlue);
  EXPECT_EQ(host->requests, (std::vector<TRect>{{102, 52, 112, 62}}));
  corner->SetColor(clRed);
  // The corner control covers 112,62 to 114,64 and touches the pending area only at a point. It is
  // not inside it, so it asks, and the two grow into one area.
  EXPECT_EQ(host->requests.back(), (TRect{102, 52, 114, 64}));
  first->SetColor(clRed);
  corner->SetColor(clBlue);
  // Both controls now lie inside the grown area, so the count stays at the two requests made so
  // far.
  EXPECT_EQ(host->requests.size(), 2u);
}

TEST_F(FakeHostTest, AChangeInAContainerWhollyPendingAsksAgainOnceThatIsPainted) {
  EventLog log;
  auto* box = new Box(form.get(), form.get(), "box", log, {100, 50, 60, 40});
  auto* inner = new Probe(form.get(), box, "inner", log, {10, 10, 10, 10});
  FakeFormHost::Painted(*form, {{0, 0, 200, 100}});
  host->requests.clear();
  // Makes the whole box pending, which covers any change of the inner control until the box has
  // been painted.
  box->Invalidate();
  inner->SetColor(clRed);
  inner->SetColor(clBlue);
  EXPECT_EQ(host->requests, (std::vector<TRect>{{100, 50, 160, 90}}));
  FakeFormHost::Painted(*form, {{100, 50, 160, 90}});
  host->requests.clear();
  inner->SetColor(clRed);
  // The box no longer counts as pending, so the control asks for its own place only: 100 + 10, 50
  // + 10 and ten pixels on.
  EXPECT_EQ(host->requests, (std::vector<TRect>{{110, 60, 120, 70}}));
}

TEST_F(FakeHostTest, AnAreaPaintedOnlyInPartStaysPending) {
  EventLog log;
  auto* probe = new Probe(form.get(), form.get(), "probe", log, {0, 0, 40, 40});
  FakeFormHost::Painted(*form, {{0, 0, 200, 100}});
  host->requests.clear();
  probe->Invalidate();
  // The probe covers 0,0 to 40,40. These two leave out the corner from 30,20 to 40,40, so the
  // probe's area must still count as pending.
  FakeFormHost::Painted(*form, {{0, 0, 40, 20}, {0, 20, 30, 40}});
  probe->Invalidate();
  // Still the request of the first Invalidate; the second was absorbed by the area that is not
  // fully painted.
  EXPECT_EQ(host->requests.size(), 1u);
  // The two rectangles together cover it.
  FakeFormHost::Painted(*form, {{0, 0, 40, 20}, {0, 20, 30, 40}, {25, 15, 45, 45}});
  // The missing corner lies in the last rectangle. No single rectangle covers the probe, so they
  // have to be taken together; then nothing is pending and this change asks anew.
  probe->Invalidate();
  EXPECT_EQ(host->requests.size(), 2u);
}

TEST_F(FakeHostTest, IsCentredOnTheDesktopWithTheFrameItWillHave) {
  // Frame is what the window's border adds to the client size of 200 × 100. With 8 and 30 the
  // outer size is 208 × 130, giving 536,447 on the large desktop. A desktop of 201 × 101 is too
  // small and gives zero instead of a negative place; 209 × 132 leaves 1 and 2 pixels, halved to 0
  // and 1.
  const struct {
    FrameExtent frame;
    TRect desktop;
    int left;
    int top;
  } cases[] = {
      {{8, 30}, {0, 0, 1280, 1024}, (1280 - 208) / 2, (1024 - 130) / 2},
      {{0, 0}, {0, 0, 1280, 1024}, (1280 - 200) / 2, (1024 - 100) / 2},
      {{8, 30}, {0, 0, 201, 101}, 0, 0},
      {{8, 30}, {0, 0, 209, 132}, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "," << c.top);
    auto made = std::make_unique<FakeFormHost>();
    // Bound before the pointer is moved into the form; the object itself stays where it is, so the
    // reference holds while the form lives.
    FakeFormHost& fake = *made;
    fake.frame = c.frame;
    fake.desktop = c.desktop;
    TForm centred(nullptr, std::move(made));
    // A starting place that differs from every expected one, so that the centring on Show is what
    // the checks see.
    centred.SetBounds(235, 125, 0, 0);
    centred.SetClientWidth(200);
    centred.SetClientHeight(100);
    centred.SetPosition(poDesktopCenter);
    centred.Show();
    EXPECT_EQ(centred.Left(), c.left);
    EXPECT_EQ(centred.Top(), c.top);
    EXPECT_EQ(centred.Width(), 200 + c.frame.width);
    // The host is given the frame's left and top but the client area's size, without the frame.
    EXPECT_EQ(fake.geometry, (TRect{c.left, c.top, c.left + 200, c.top + 100}));
    EXPECT_TRUE(fake.shown);
  }
}

TEST_F(FakeHostTest, TheHostHearsOfFocusStateAndDestruction) {
  EventLog log;
  auto* box = new Box(form.get(), form.get(), "box", log);
  auto* a = new Probe(form.get(), box, "a", log);
  auto* b = new Probe(form.get(), box, "b", log);
  host->notes.clear();
  form->SelectNext(true);
  form->SelectNext(true);
  b->Hide();
  form->FocusControl(a, TFocusReason::Other);
  box->SetEnabled(false);
  delete a;
  // Moving the focus reports none between the two controls. Hiding or disabling first drops the
  // focus and then reports the state, and disabling the box reports the box alone, not its
  // children. Deleting a adds no further focus note, because it lost the focus when the box was
  // disabled.
  EXPECT_EQ(host->notes,
            (std::vector<std::string>{"focus a", "focus none", "focus b", "focus none", "state b",
                                      "focus a", "focus none", "state box", "destroyed a"}));
}

TEST_F(FakeHostTest, WhileNoOneWatchesTheHostHearsOnlyOfFocus) {
  EventLog log;
  auto* box = new Box(form.get(), form.get(), "box", log);
  auto* a = new Probe(form.get(), box, "a", log);
  auto* b = new Probe(form.get(), box, "b", log);
  host->notes.clear();
  host->watched = false;
  form->SelectNext(true);
  b->Hide();
  box->SetEnabled(false);
  delete a;
  host->watched = true;
  b->Show();
  // The disabled box still takes the focus from a, and that is reported; the state changes and the
  // destruction made while unwatched are dropped and not caught up later. Showing b counts again,
  // even inside a disabled box.
  EXPECT_EQ(host->notes, (std::vector<std::string>{"focus a", "focus none", "state b"}));
}

TEST_F(FakeHostTest, TheHostTakesTheKeyboardFocusUnlessAClickGaveItAlready) {
  EventLog log;
  auto* a = new Probe(form.get(), form.get(), "a", log, {0, 0, 10, 10});
  auto* b = new Probe(form.get(), form.get(), "b", log, {20, 0, 10, 10});
  // Reset so that only the focus changes below are counted.
  host->keyboardFocusTaken = 0;
  form->FocusControl(a, TFocusReason::Tab);
  EXPECT_EQ(host->keyboardFocusTaken, 1);
  // The point 25,5 lies on b, which spans 20 to 30, so the click moves the form's focus there
  // without the host taking the keyboard focus a second time.
  form->MouseDown(mbLeft, 0, 25, 5);
  form->MouseUp(mbLeft, 0, 25, 5);
  EXPECT_EQ(form->ActiveControl(), b);
  EXPECT_EQ(host->keyboardFocusTaken, 1);
}

TEST_F(FakeHostTest, AModalBoxRunsThroughTheHostAndTheFocusIsDecidedWhenItCloses) {
  EventLog log;
  auto* a = new Probe(form.get(), form.get(), "a", log, {0, 0, 10, 10});
  a->SetEnabled(false);
  auto* b = new Probe(form.get(), form.get(), "b", log, {20, 0, 10, 10});
  form->FocusControl(b, TFocusReason::Other);
  // The callback stands for what happens while the box is open. Hiding b leaves nothing that can
  // take the focus until a is enabled, so the choice has to wait for the box to close: a then gets
  // the focus as on an activation.
  form->RunModal([&] {
    b->Hide();
    a->SetEnabled(true);
  });
  EXPECT_EQ(form->ActiveControl(), a);
  EXPECT_EQ(log.back(), "a enter activation");
}

}  // namespace

namespace {

TEST_F(FakeHostTest, HidingTheFormHidesItsWindowAndShowingItAgainShowsIt) {
  EventLog log;
  auto* probe = new Probe(form.get(), form.get(), "probe", log);
  form->Show();
  ASSERT_TRUE(host->shown);
  ASSERT_EQ(form->ActiveControl(), probe);
  // Hiding drops the active control, so the second Show has to choose one again; the probe is the
  // only candidate.
  form->Hide();
  EXPECT_FALSE(host->shown);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  form->Show();
  EXPECT_TRUE(host->shown);
  EXPECT_EQ(form->ActiveControl(), probe);
}

}  // namespace
