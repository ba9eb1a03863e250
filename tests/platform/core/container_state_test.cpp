// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/panel.h"
#include "tests/support/fake_form_host.h"

namespace {

// A button pressed inside a panel, by the mouse or by Space, when the panel
// (or the panel around it) is hidden or disabled before the release.
class ContainerStateTest : public testing::Test {
 protected:
  ContainerStateTest() {
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    outer->SetParent(&form);
    outer->SetBounds(0, 0, 250, 150);
    panel->SetParent(outer);
    panel->SetBounds(10, 10, 200, 100);
    button->SetParent(panel);
    button->SetBounds(10, 10, 50, 20);
    button->OnClick = [this](TObject*) { ++clicks; };
    elsewhere->SetParent(&form);
    elsewhere->SetBounds(0, 170, 50, 20);
  }

  // The button's middle, in the form's client area.
  int MiddleX() const { return button->FormLeft() + button->Width() / 2; }
  int MiddleY() const { return button->FormTop() + button->Height() / 2; }

  TForm form{nullptr, std::make_unique<FakeFormHost>()};
  TPanel* outer = new TPanel(&form);
  TPanel* panel = new TPanel(&form);
  TButton* button = new TButton(&form);
  TButton* elsewhere = new TButton(&form);
  int clicks = 0;
};

TEST_F(ContainerStateTest, HidingOrDisablingAContainerCancelsAPressInside) {
  const auto hide = [](TPanel& p) { p.Hide(); };
  const auto show = [](TPanel& p) { p.Show(); };
  const auto disable = [](TPanel& p) { p.SetEnabled(false); };
  const auto enable = [](TPanel& p) { p.SetEnabled(true); };
  const struct {
    const char* name;
    bool byMouse;
    bool outerPanel;
    std::function<void(TPanel&)> change;
    std::function<void(TPanel&)> restore;
    // Out of the tab order, a press takes no focus whose loss would end it.
    bool inTabOrder = true;
  } cases[] = {
      {.name = "mouse, panel hidden",
       .byMouse = true,
       .outerPanel = false,
       .change = hide,
       .restore = show},
      {.name = "mouse, panel disabled",
       .byMouse = true,
       .outerPanel = false,
       .change = disable,
       .restore = enable},
      {.name = "mouse, outer panel hidden",
       .byMouse = true,
       .outerPanel = true,
       .change = hide,
       .restore = show},
      {.name = "mouse, unfocused, panel hidden",
       .byMouse = true,
       .outerPanel = false,
       .change = hide,
       .restore = show,
       .inTabOrder = false},
      {.name = "mouse, unfocused, outer panel disabled",
       .byMouse = true,
       .outerPanel = true,
       .change = disable,
       .restore = enable,
       .inTabOrder = false},
      {.name = "space, panel hidden",
       .byMouse = false,
       .outerPanel = false,
       .change = hide,
       .restore = show},
      {.name = "space, outer panel disabled",
       .byMouse = false,
       .outerPanel = true,
       .change = disable,
       .restore = enable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    TPanel& changed = c.outerPanel ? *outer : *panel;
    button->SetTabStop(c.inTabOrder);
    ASSERT_TRUE(form.FocusControl(elsewhere, TFocusReason::Other));
    if (c.byMouse) {
      form.MouseDown(mbLeft, 0, MiddleX(), MiddleY());
    } else {
      ASSERT_TRUE(form.FocusControl(button, TFocusReason::Tab));
      form.KeyDown(VK_SPACE, 0);
    }
    ASSERT_TRUE(button->Down());
    c.change(changed);
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(FakeFormHost::PressedControl(form), nullptr);
    EXPECT_NE(form.ActiveControl(), button);
    // The release that follows clicks nothing, and what each control had is
    // back once the panel is.
    if (c.byMouse) {
      form.MouseUp(mbLeft, 0, MiddleX(), MiddleY());
    } else {
      form.KeyUp(VK_SPACE, 0);
    }
    c.restore(changed);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->Visible());
    EXPECT_TRUE(button->Enabled());
    EXPECT_FALSE(button->Down());
    form.MouseDown(mbLeft, 0, MiddleX(), MiddleY());
    form.MouseUp(mbLeft, 0, MiddleX(), MiddleY());
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(ContainerStateTest, AButtonDisabledOnItsOwnStaysSoWhenItsPanelIsEnabledAgain) {
  button->SetEnabled(false);
  panel->SetEnabled(false);
  panel->SetEnabled(true);
  EXPECT_FALSE(button->IsEnabledInTree());
  form.MouseDown(mbLeft, 0, MiddleX(), MiddleY());
  form.MouseUp(mbLeft, 0, MiddleX(), MiddleY());
  EXPECT_EQ(clicks, 0);
}

}  // namespace
