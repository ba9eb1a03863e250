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

  TForm form{nullptr, std::make_unique<FakeFormHost>()};
  TPanel* outer = new TPanel(&form);
  TPanel* panel = new TPanel(&form);
  TButton* button = new TButton(&form);
  TButton* elsewhere = new TButton(&form);
  int clicks = 0;
};

TEST_F(ContainerStateTest, HidingOrDisablingAContainerCancelsAPressInside) {
  const struct {
    const char* name;
    bool byMouse;
    std::function<void(TPanel&)> change;
    std::function<void(TPanel&)> restore;
    bool outerOne;
    // Out of the tab order, a press takes no focus whose loss would end it.
    bool inTabOrder = true;
  } cases[] = {
      {"mouse, panel hidden", true, [](TPanel& p) { p.Hide(); }, [](TPanel& p) { p.Show(); },
       false},
      {"mouse, panel disabled", true, [](TPanel& p) { p.SetEnabled(false); },
       [](TPanel& p) { p.SetEnabled(true); }, false},
      {"mouse, outer panel hidden", true, [](TPanel& p) { p.Hide(); }, [](TPanel& p) { p.Show(); },
       true},
      {"mouse, unfocused, panel hidden", true, [](TPanel& p) { p.Hide(); },
       [](TPanel& p) { p.Show(); }, false, false},
      {"mouse, unfocused, outer panel disabled", true, [](TPanel& p) { p.SetEnabled(false); },
       [](TPanel& p) { p.SetEnabled(true); }, true, false},
      {"space, panel hidden", false, [](TPanel& p) { p.Hide(); }, [](TPanel& p) { p.Show(); },
       false},
      {"space, outer panel disabled", false, [](TPanel& p) { p.SetEnabled(false); },
       [](TPanel& p) { p.SetEnabled(true); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    TPanel& changed = c.outerOne ? *outer : *panel;
    button->SetTabStop(c.inTabOrder);
    ASSERT_TRUE(form.FocusControl(elsewhere, TFocusReason::Other));
    // Pressed at (25, 25) in the form: the button's middle.
    if (c.byMouse) {
      form.MouseDown(mbLeft, 0, 45, 35);
    } else {
      ASSERT_TRUE(form.FocusControl(button, TFocusReason::Tab));
      form.KeyDown(VK_SPACE, 0);
    }
    ASSERT_TRUE(button->Down());
    c.change(changed);
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(form.PressedControl(), nullptr);
    EXPECT_NE(form.ActiveControl(), button);
    // The release that follows clicks nothing, and what each control had is
    // back once the panel is.
    if (c.byMouse) {
      form.MouseUp(mbLeft, 0, 45, 35);
    } else {
      form.KeyUp(VK_SPACE, 0);
    }
    c.restore(changed);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->Visible());
    EXPECT_TRUE(button->Enabled());
    EXPECT_FALSE(button->Down());
    form.MouseDown(mbLeft, 0, 45, 35);
    form.MouseUp(mbLeft, 0, 45, 35);
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(ContainerStateTest, AButtonDisabledOnItsOwnStaysSoWhenItsPanelIsEnabledAgain) {
  button->SetEnabled(false);
  panel->SetEnabled(false);
  panel->SetEnabled(true);
  EXPECT_FALSE(button->IsEnabledInTree());
  form.MouseDown(mbLeft, 0, 45, 35);
  form.MouseUp(mbLeft, 0, 45, 35);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
