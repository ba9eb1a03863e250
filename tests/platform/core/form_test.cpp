// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <stdexcept>

#include "platform/edit.h"
#include "platform/form.h"
#include "platform/qt/qt_form_host.h"
#include "tests/platform/core/probe_control.h"
#include "tests/support/form_driver.h"

namespace {

// Sizes set between BeginLoading and EndLoading are not reported, not even when loading ends.
// Afterwards the same width again and a move are silent too; only the step from 791 to 800 counts.
TEST(FormResize, FiresOnlyWhenTheClientSizeChangesAfterLoading) {
  TForm form(nullptr);
  int resizes = 0;
  form.OnResize = [&](TObject* sender) {
    EXPECT_EQ(sender, &form);
    ++resizes;
  };
  form.BeginLoading();
  form.SetClientWidth(791);
  form.SetClientHeight(675);
  form.EndLoading();
  EXPECT_EQ(resizes, 0);
  form.SetClientWidth(791);
  form.SetLeft(235);
  form.SetTop(125);
  EXPECT_EQ(resizes, 0);
  form.SetClientWidth(800);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(form.ClientWidth(), 800);
  EXPECT_EQ(HostWidget(form)->width(), 800);
}

TEST(FormLayout, AlignedChildrenFillTheClientArea) {
  EventLog log;
  TForm form(nullptr);
  form.SetClientWidth(791);
  form.SetClientHeight(675);
  // Aligned to the top, the bar keeps its height of 53 and has its width of 10 replaced by the
  // form's 791. Its border of 2 on each side leaves a client area of 791 - 4 = 787 by 53 - 4 = 49.
  auto* bar = new Box(&form, &form, "bar", log, {0, 0, 10, 53});
  bar->clientOffset = 2;
  bar->SetAlign(alTop);
  // Its own bounds don't matter: it gets what the bar leaves, from 53 down to 675.
  auto* area = new Box(&form, &form, "area", log, {0, 0, 10, 10});
  area->SetAlign(alClient);
  EXPECT_EQ(bar->BoundsRect(), (TRect{0, 0, 791, 53}));
  EXPECT_EQ(bar->ClientWidth(), 787);
  EXPECT_EQ(bar->ClientHeight(), 49);
  EXPECT_EQ(area->BoundsRect(), (TRect{0, 53, 791, 675}));

  // The form's handler sees its children laid out already.
  int areaWidthSeen = 0;
  form.OnResize = [&](TObject*) { areaWidthSeen = area->Width(); };
  form.SetClientWidth(700);
  EXPECT_EQ(areaWidthSeen, 700);
  // A change to one aligned child lays out its siblings again without a resize of the form: the
  // area first starts at 60, then at 0 once the bar is hidden and takes no room.
  bar->SetHeight(60);
  EXPECT_EQ(area->BoundsRect(), (TRect{0, 60, 700, 675}));
  bar->Hide();
  EXPECT_EQ(area->BoundsRect(), (TRect{0, 0, 700, 675}));
}

// Each control hears of the first showing before the form's own handler does, a container before
// its children and those before the next sibling. OnShow runs with no focus and the form still at
// 235, so a handler sees the form before it is centred and before a control is focused.
TEST(FormShow, HooksThenOnShowThenCentringThenFocus) {
  EventLog log;
  TForm form(nullptr);
  form.SetBounds(235, 125, 100, 80);
  form.SetPosition(poDesktopCenter);
  auto* first = new Box(&form, &form, "first", log);
  auto* inner = new Probe(&form, first, "inner", log);
  new Box(&form, &form, "second", log);
  int leftInOnShow = -1;
  form.OnShow = [&](TObject*) {
    log.push_back(std::string("show, focus ") + (form.ActiveControl() ? "set" : "none"));
    leftInOnShow = form.Left();
  };
  form.Show();
  EXPECT_EQ(
      log, (std::vector<std::string>{"first first shown", "inner first shown", "second first shown",
                                     "show, focus none", "inner enter activation"}));
  // The place from SetBounds, which proves that the centring came after the handler.
  EXPECT_EQ(leftInOnShow, 235);
  // Left, Top, Width and Height are the outer frame's.
  EXPECT_EQ(form.Width(), HostWidget(form)->frameGeometry().width());
  EXPECT_EQ(form.Height(), HostWidget(form)->frameGeometry().height());
  EXPECT_EQ(form.Left(), HostWidget(form)->frameGeometry().left());
  // The virtual geometry spans all screens of the desktop, so with several of them the form is
  // centred over the whole and not on the primary one.
  const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
  EXPECT_EQ(form.Left(), (desktop.width() - form.Width()) / 2);
  EXPECT_EQ(form.Top(), (desktop.height() - form.Height()) / 2);
  EXPECT_EQ(form.ActiveControl(), inner);
  EXPECT_TRUE(HostWidget(form)->isVisible());

  // Later showings run none of it again.
  form.Close();
  form.SetLeft(3);
  log.clear();
  form.Show();
  EXPECT_TRUE(log.empty());
  // Still the left set after Close, so poDesktopCenter was applied on the first showing only.
  EXPECT_EQ(form.Left(), 3);
}

TEST(FormShow, AWindowLargerThanTheDesktopIsPlacedAtZero) {
  TForm form(nullptr);
  form.SetBounds(50, 50, 0, 0);
  // Far larger than the desktop, so half the difference would be negative and would put the title
  // bar out of reach; the place is held at zero.
  form.SetClientWidth(100000);
  form.SetClientHeight(100000);
  form.SetPosition(poDesktopCenter);
  form.Show();
  EXPECT_EQ(form.Left(), 0);
  EXPECT_EQ(form.Top(), 0);
}

TEST(FormWindow, AToolWindowHasATitleACloseBoxAndAFixedSize) {
  TForm form(nullptr);
  form.SetBorderStyle(bsToolWindow);
  form.SetCaption("Title");
  form.SetClientWidth(791);
  form.SetClientHeight(675);
  ShowForm(form);
  QWidget* host = HostWidget(form);
  EXPECT_EQ(host->windowTitle(), "Title");
  // Equal minimum and maximum sizes are what keep the user from resizing the window in Qt; both
  // must follow the client size.
  EXPECT_EQ(host->size(), QSize(791, 675));
  EXPECT_EQ(host->minimumSize(), QSize(791, 675));
  EXPECT_EQ(host->maximumSize(), QSize(791, 675));
  const Qt::WindowFlags flags = host->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(host->isWindow());
}

// Visible and Enabled give the control's own setting, which the parent doesn't change; Showing,
// IsEnabledInTree and CanFocus take every parent into account. So showing the box again needs no
// change to the child.
TEST(ControlTree, ShowingAndEnabledFollowTheParents) {
  EventLog log;
  TForm form(nullptr);
  auto* box = new Box(&form, &form, "box", log);
  auto* probe = new Probe(&form, box, "probe", log);
  EXPECT_TRUE(probe->Showing());
  EXPECT_TRUE(probe->CanFocus());
  box->Hide();
  EXPECT_TRUE(probe->Visible());
  EXPECT_FALSE(probe->Showing());
  EXPECT_FALSE(probe->CanFocus());
  box->Show();
  box->SetEnabled(false);
  EXPECT_TRUE(probe->Enabled());
  EXPECT_FALSE(probe->IsEnabledInTree());
  EXPECT_FALSE(probe->CanFocus());

  // No owner will delete it, so it can live on the stack. Without a parent it is on no form and
  // doesn't show, though it was never hidden.
  Probe orphan(nullptr, nullptr, "orphan", log);
  EXPECT_FALSE(orphan.Showing());
}

TEST(ControlTree, TheNewestChildIsOnTopAndReparentingPutsItThere) {
  EventLog log;
  TForm form(nullptr);
  auto* first = new Probe(&form, &form, "first", log, {0, 0, 20, 20});
  auto* second = new Probe(&form, &form, "second", log, {10, 10, 20, 20});
  auto* box = new Box(&form, &form, "box", log, {100, 0, 50, 50});
  // The point lies in both probes, 0 to 20 and 10 to 30, so the stacking order decides.
  EXPECT_EQ(form.ControlAt(15, 15), second);
  // Leaving the form and coming back appends the control to the end of the child list, and the end
  // of the list is the top: index 2 of 3.
  first->SetParent(box);
  first->SetParent(&form);
  EXPECT_EQ(form.ControlAt(15, 15), first);
  EXPECT_EQ(form.ControlCount(), 3);
  EXPECT_EQ(form.Controls(2), first);
  second->Hide();
  first->Hide();
  // Hidden controls are passed over, and the box starts only at 100.
  EXPECT_EQ(form.ControlAt(15, 15), nullptr);
  EXPECT_EQ(first->FormLeft(), 0);
  first->SetParent(box);
  box->clientOffset = 2;
  first->SetLeft(5);
  // The form position is worked out through the parents: 100 for the box, 2 for its border, which
  // was set only after the reparenting, and 5 for the control.
  EXPECT_EQ(first->FormLeft(), 107);
}

// An edit's Qt line edit, two containers deep, follows every move, hiding
// and change of parent above it; an edit beside them stays put.
TEST(ControlTree, PlacementChangesReachEveryDescendant) {
  EventLog log;
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  auto* outer = new Box(&form, &form, "outer", log, {10, 10, 200, 150});
  auto* middle = new Box(&form, outer, "middle", log, {20, 20, 100, 100});
  auto* leaf = new TEdit(&form);
  leaf->SetParent(middle);
  leaf->SetBounds(5, 5, 40, 20);
  leaf->SetText("leaf");
  auto* bystander = new TEdit(&form);
  bystander->SetParent(&form);
  bystander->SetBounds(250, 10, 40, 20);
  bystander->SetText("bystander");
  // Qt calls a widget visible only when its window is shown too, so the isVisible checks need the
  // form on screen.
  ShowForm(form);
  // Searches afresh on each call by the text, which is why each edit is given its own. It returns
  // a reference, so a missing one has to throw.
  const auto line = [&form](const char* text) -> QLineEdit& {
    for (QLineEdit* line : HostWidget(form)->findChildren<QLineEdit*>()) {
      if (line->text() == text) {
        return *line;
      }
    }
    throw std::logic_error("no line edit");
  };
  // The line edit's place is relative to the form's widget and sums up the containers: 10 + 20 + 5
  // = 35 both ways.
  EXPECT_EQ(line("leaf").geometry(), QRect(35, 35, 40, 20));

  outer->SetLeft(15);
  EXPECT_EQ(line("leaf").geometry(), QRect(40, 35, 40, 20));
  outer->Hide();
  EXPECT_FALSE(line("leaf").isVisible());
  outer->Show();
  EXPECT_TRUE(line("leaf").isVisible());
  middle->SetParent(&form);
  // Off the outer box, the middle one keeps its own 20,20, now measured from the form, so the edit
  // lands at 20 + 5 = 25.
  EXPECT_EQ(line("leaf").geometry(), QRect(25, 25, 40, 20));
  EXPECT_EQ(line("bystander").geometry(), QRect(250, 10, 40, 20));
  EXPECT_TRUE(line("bystander").isVisible());
}

TEST(ControlTree, SetTabOrderMovesAmongTheSiblings) {
  EventLog log;
  TForm form(nullptr);
  auto* a = new Probe(&form, &form, "a", log);
  auto* b = new Probe(&form, &form, "b", log);
  auto* c = new Probe(&form, &form, "c", log);
  c->SetTabOrder(0);
  EXPECT_EQ(TabNames(form), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(a->TabOrder(), 1);
  // A place past the end is cut to the last one, 2 among three siblings, and those behind the old
  // place move up.
  a->SetTabOrder(10);
  EXPECT_EQ(TabNames(form), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(a->TabOrder(), 2);
  auto* d = new Probe(&form, &form, "d", log);
  // Tab orders stay without gaps, here c 0, b 1, a 2, so the newcomer gets 3.
  EXPECT_EQ(d->TabOrder(), 3);
  EXPECT_EQ(b->TabOrder(), 1);
}

}  // namespace
