// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/panel.h"
#include "platform/qt/qt_form_host.h"
#include "platform/show_message.h"
#include "tests/support/form_driver.h"
#include "tests/support/message_boxes.h"
#include "tests/support/paint_counter.h"

namespace {

// A shown form with a button and three fields on a panel, the second one
// disabled, in this tab order.
class EditTest : public testing::Test {
 protected:
  // The member initialisers below have already made the form and its controls when this body runs,
  // so it only places and wires them. Everything is set before the form is shown, and each test
  // starts from a shown form with the button focused.
  EditTest() {
    form->SetClientWidth(300);
    form->SetClientHeight(150);
    button->SetParent(form.get());
    button->SetBounds(200, 100, 75, 25);
    button->OnClick = [this](TObject*) { ++clicks; };
    panel->SetParent(form.get());
    panel->SetBounds(10, 20, 280, 50);
    // The fields start at 8, 78 and 148 within the panel, which itself stands at (10, 20), so on
    // the form they lie at x 18, 88 and 158 and y 32. No two share a place, and LineEditOf relies
    // on that.
    int left = 8;
    for (TEdit* edit : {first, second, third}) {
      edit->SetParent(panel);
      edit->SetBounds(left, 12, 60, 21);
      // Each handler captures its own edit, so it checks the sender and records that edit's text
      // as it stands once the change is made.
      edit->OnChange = [this, edit](TObject* sender) {
        EXPECT_EQ(sender, edit);
        changes.push_back(edit->Text());
      };
      left += 70;
    }
    first->SetText("10");
    second->SetText("10");
    third->SetText("25");
    second->SetEnabled(false);
    // The SetText calls above run the handlers too. Clearing here lets a test compare the whole
    // list with just the changes it made itself.
    changes.clear();
    ShowForm(*form);
    EXPECT_EQ(form->ActiveControl(), button);
  }

  // The edit's Qt line edit, found where it must be: on the host, at the
  // control's place in the form.
  QLineEdit* LineEditOf(const TEdit& edit) const {
    // The form's coordinates serve as the host widget's, so a position or size that was not passed
    // on to Qt shows up as a line edit not found. The failure is not fatal and the result is then
    // null, so a caller that goes on using the pointer has to check it.
    const QRect place(edit.FormLeft(), edit.FormTop(), edit.Width(), edit.Height());
    for (QLineEdit* line : HostWidget(*form)->findChildren<QLineEdit*>()) {
      if (line->geometry() == place) {
        return line;
      }
    }
    ADD_FAILURE() << "no line edit at the edit's place";
    return nullptr;
  }

  // Declared first, because the initialisers run in this order and each control below is
  // constructed with this pointer. The fixture deletes none of the controls itself.
  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TButton* button = new TButton(form.get());
  TPanel* panel = new TPanel(form.get());
  TEdit* first = new TEdit(form.get());
  TEdit* second = new TEdit(form.get());
  TEdit* third = new TEdit(form.get());
  // The text after each change, oldest first, from all three fields together.
  std::vector<std::string> changes;
  int clicks = 0;
};

TEST_F(EditTest, ItsLineEditFollowsPlaceVisibilityEnabledStateAndFont) {
  QLineEdit* line = LineEditOf(*first);
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  EXPECT_EQ(line->font().pixelSize(), 11);
  EXPECT_EQ(line->text().toStdString(), "10");

  // The panel moves from 10 to 20, so the field goes to x 20 + 8 = 28, while y stays 20 + 12 = 32.
  // The field's own Left is not touched: the line edit must follow its parent.
  panel->SetLeft(20);
  EXPECT_EQ(line->geometry(), QRect(28, 32, 60, 21));
  first->Hide();
  EXPECT_FALSE(line->isVisible());
  first->Show();
  // Here only the panel is hidden. The field's own visibility stays on, which is why showing the
  // panel is enough to bring the line edit back.
  panel->Hide();
  EXPECT_FALSE(line->isVisible());
  panel->Show();
  EXPECT_TRUE(line->isVisible());

  EXPECT_FALSE(LineEditOf(*second)->isEnabled());
  second->SetEnabled(true);
  EXPECT_TRUE(LineEditOf(*second)->isEnabled());
}

// A field is made while its form's face stands in for the application's
// font; boxes and other widgets must not keep that face.
TEST(EditFont, MakingAFieldLeavesTheApplicationFontAsItWas) {
  // Taken before the form exists, so that nothing the form or the field does can already be part
  // of it.
  const QFont before = QApplication::font();
  TForm form(nullptr);
  // The height is set before the field is made, so that the form's font is an unusual one at the
  // moment of creation.
  form.Font().SetHeight(-17);
  new TEdit(&form);
  EXPECT_EQ(QApplication::font(), before);
}

TEST_F(EditTest, ChangeFiresForTextSetOrTypedButNotWhileLoading) {
  first->SetText("12");
  EXPECT_EQ(changes, (std::vector<std::string>{"12"}));

  // Focus by Tab selects the whole "12", so the typed "7" replaces it instead of being added, and
  // the "$" then makes "7$". That is also why one change is recorded for each key.
  ASSERT_TRUE(form->FocusControl(first, TFocusReason::Tab));
  TypeText(*form, "7");
  TypeText(*form, "$");
  EXPECT_EQ(first->Text(), "7$");
  EXPECT_EQ(changes, (std::vector<std::string>{"12", "7", "7$"}));

  changes.clear();
  // The new text is kept while the change goes unreported. The list is read after EndLoading, so a
  // report merely put off until then would fail the test as well.
  form->BeginLoading();
  first->SetText("99");
  form->EndLoading();
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(first->Text(), "99");
}

TEST_F(EditTest, TakesAnyTextOfAnyLength) {
  // Five mixed characters, one of them outside ASCII, and 40000 digits make 40005, more than the
  // 32767 a QLineEdit holds by default. A field left at that limit would cut the text.
  const std::string text = "x-1 Й" + std::string(40000, '9');
  third->SetText(text);
  EXPECT_EQ(third->Text(), text);
}

TEST_F(EditTest, TabSelectsTheWholeTextAndPassesTheDisabledField) {
  // The button is active at first, so this Tab enters the first field and selects both characters
  // of "10".
  TypeKey(*form, Qt::Key_Tab);
  EXPECT_EQ(form->ActiveControl(), first);
  EXPECT_EQ(QApplication::focusWidget(), LineEditOf(*first));
  EXPECT_EQ(first->SelStart(), 0);
  EXPECT_EQ(first->SelLength(), 2);

  // Tab inside the line edit goes through the form's tab order.
  TypeKey(*form, Qt::Key_Tab);
  EXPECT_EQ(form->ActiveControl(), third);
  EXPECT_EQ(QApplication::focusWidget(), LineEditOf(*third));
  EXPECT_EQ(third->SelLength(), 2);
  EXPECT_EQ(first->SelLength(), 2) << "the selection stays, unseen";

  TypeKey(*form, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(form->ActiveControl(), first);
  EXPECT_EQ(first->SelLength(), 2);

  TypeKey(*form, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(form->ActiveControl(), button);
  // The button has no Qt focus of its own: while it is the active control, the host widget holds
  // it.
  EXPECT_EQ(QApplication::focusWidget(), HostWidget(*form));
}

// The selection colour's pixels in the field as it is painted.
int HighlightPixels(QLineEdit& line) {
  // Grabbing renders the widget as it would be painted now, so the count tells what a user sees,
  // whatever hasSelectedText says. Only exact matches count, which leaves out pixels where glyphs
  // blend into the colour.
  const QImage image = line.grab().toImage();
  const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      count += image.pixelColor(x, y) == highlight ? 1 : 0;
    }
  }
  return count;
}

TEST_F(EditTest, AFieldLeftKeepsItsSelectionUnseen) {
  ASSERT_TRUE(form->FocusControl(first, TFocusReason::Tab));
  EXPECT_GT(HighlightPixels(*LineEditOf(*first)), 0);
  ASSERT_TRUE(form->FocusControl(button, TFocusReason::Tab));
  EXPECT_EQ(first->SelLength(), 2);
  EXPECT_TRUE(LineEditOf(*first)->hasSelectedText());
  EXPECT_EQ(HighlightPixels(*LineEditOf(*first)), 0);
  // Focus by mouse selects nothing itself, so the highlight seen again is the selection kept from
  // before.
  ASSERT_TRUE(form->FocusControl(first, TFocusReason::Mouse));
  EXPECT_GT(HighlightPixels(*LineEditOf(*first)), 0);
}

TEST_F(EditTest, ADisabledFieldTakesNoFocus) {
  EXPECT_FALSE(form->FocusControl(second, TFocusReason::Tab));
  QLineEdit* line = LineEditOf(*second);
  // The click goes straight to the line edit, at a point in its own coordinates, so Qt's handling
  // of a disabled widget is tested as well as the form's refusal above.
  QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
  EXPECT_EQ(form->ActiveControl(), button);
  EXPECT_NE(QApplication::focusWidget(), line);
}

TEST_F(EditTest, AClickFocusesTheFieldWithoutSelectingAll) {
  QLineEdit* line = LineEditOf(*third);
  QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(3, 10));
  EXPECT_EQ(form->ActiveControl(), third);
  EXPECT_EQ(QApplication::focusWidget(), line);
  EXPECT_EQ(third->SelLength(), 0);

  // A click on the button takes both focuses back.
  ClickAt(*form, 220, 110);
  // The point (220, 110) is inside the button, which covers 75 × 25 from (200, 100).
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form->ActiveControl(), button);
  EXPECT_EQ(QApplication::focusWidget(), HostWidget(*form));
}

TEST_F(EditTest, EnterInAFieldPressesNothing) {
  ASSERT_TRUE(form->FocusControl(first, TFocusReason::Tab));
  // Qt has separate key codes for the main Return key and the keypad's Enter, so both are tried.
  TypeKey(*form, Qt::Key_Return);
  TypeKey(*form, Qt::Key_Enter);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(form->ActiveControl(), first);
  // The counterpart: the same key does press the button once that has the focus, so the zero above
  // is not due to keys getting lost.
  ASSERT_TRUE(form->FocusControl(button, TFocusReason::Tab));
  TypeKey(*form, Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EditTest, HidingTheFocusedFieldLeavesQtFocusWithTheForm) {
  ASSERT_TRUE(form->FocusControl(first, TFocusReason::Tab));
  ASSERT_EQ(QApplication::focusWidget(), LineEditOf(*first));
  first->Hide();
  // No other control is activated in the hidden field's stead. Qt's focus must still have a place
  // to go, or the form would get no more keys.
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), HostWidget(*form));
  // Keys typed now reach no field.
  TypeText(*form, "5");
  EXPECT_EQ(first->Text(), "10");
  EXPECT_EQ(third->Text(), "25");
}

TEST_F(EditTest, FocusGivenByCodeSelectsAll) {
  form->FocusControl(third, TFocusReason::Other);
  EXPECT_EQ(third->SelLength(), 2);
  EXPECT_EQ(QApplication::focusWidget(), LineEditOf(*third));
  // The "8" replaces the selected "25"; without the selection the text would keep its old digits.
  TypeText(*form, "8");
  EXPECT_EQ(third->Text(), "8");
}

// After a loss the window's activation and the field's focus and selection
// are one change: the field is painted once for both.
TEST_F(EditTest, AFieldFocusedAsABoxClosesIsPaintedOnce) {
  // Disabling the active button leaves the form without an active control, so it is the closing of
  // the box that must bring the focus to the first field.
  button->SetEnabled(false);
  ProcessEvents();
  ASSERT_EQ(form->ActiveControl(), nullptr);
  // Counting starts only after the pending events are handled, so paints left over from showing
  // the form or disabling the button are not counted.
  PaintCounter paints(LineEditOf(*first));

  PressOkOnNextMessageBox([] { ShowMessage("Lost"); });
  ProcessEvents();

  EXPECT_EQ(form->ActiveControl(), first);
  EXPECT_EQ(QApplication::focusWidget(), LineEditOf(*first));
  EXPECT_EQ(first->SelLength(), 2);
  EXPECT_EQ(paints.count, 1);
}

}  // namespace

namespace {

TEST_F(EditTest, ADisabledPanelGreysItsFieldsAndEnablingItRestoresEach) {
  ASSERT_TRUE(form->FocusControl(first, TFocusReason::Tab));
  // The fields' own enabled flags are left alone, so enabling the panel again can tell the first
  // and third from the second, which the fixture disabled by itself.
  panel->SetEnabled(false);
  EXPECT_FALSE(LineEditOf(*first)->isEnabled());
  EXPECT_FALSE(LineEditOf(*third)->isEnabled());
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_NE(QApplication::focusWidget(), LineEditOf(*first));
  EXPECT_FALSE(form->FocusControl(third, TFocusReason::Tab));
  TypeText(*form, "5");
  EXPECT_EQ(first->Text(), "10");

  panel->SetEnabled(true);
  EXPECT_TRUE(LineEditOf(*first)->isEnabled());
  EXPECT_TRUE(LineEditOf(*third)->isEnabled());
  // Disabled on its own, the second stays so.
  EXPECT_FALSE(LineEditOf(*second)->isEnabled());
}

TEST_F(EditTest, CtrlTabInAFieldIsNoTabKeyAsEverywhereElse) {
  ASSERT_TRUE(form->FocusControl(button, TFocusReason::Tab));
  TypeKey(*form, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form->ActiveControl(), button);
  ASSERT_TRUE(form->FocusControl(first, TFocusReason::Tab));
  TypeKey(*form, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form->ActiveControl(), first);
  EXPECT_EQ(QApplication::focusWidget(), LineEditOf(*first));
}

// What a screen reader reads of a field's text: at the caret (AT-SPI's
// offset -2) and at its end (-1), as at the offsets they stand for.
TEST_F(EditTest, TheTextInterfaceReadsAtTheCaretAndAtTheEnd) {
  QLineEdit* line = LineEditOf(*first);
  ASSERT_NE(line, nullptr);
  first->SetText("12345");
  // The caret now stands between "2" and "3". The character at it is therefore "3", from 2 to 3,
  // the one before it "2" and the one after it "4".
  line->setCursorPosition(2);
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(line)->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->cursorPosition(), 2);
  using Read =
      QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
  // The end is one past the last character. Offset -1 stands for 5, the length of "12345", so the
  // character before it is "5", from 4 to 5.
  const struct {
    const char* what;
    Read read;
    int offset;
    const char* text;
    int start;
    int end;
  } cases[] = {
      {"at the caret", &QAccessibleTextInterface::textAtOffset, -2, "3", 2, 3},
      {"before the caret", &QAccessibleTextInterface::textBeforeOffset, -2, "2", 1, 2},
      {"after the caret", &QAccessibleTextInterface::textAfterOffset, -2, "4", 3, 4},
      {"before the end", &QAccessibleTextInterface::textBeforeOffset, -1, "5", 4, 5},
      {"at 0", &QAccessibleTextInterface::textAtOffset, 0, "1", 0, 1},
  };
  for (const auto& c : cases) {
    // Starting from -1, which no case expects, shows up a call that leaves its outputs unset.
    int start = -1;
    int end = -1;
    EXPECT_EQ((text->*c.read)(c.offset, QAccessible::CharBoundary, &start, &end),
              QString::fromUtf8(c.text))
        << c.what;
    EXPECT_EQ(start, c.start) << c.what;
    EXPECT_EQ(end, c.end) << c.what;
  }
}

// A selection made through the text interface spans the offsets given, from
// the first to the one past the last, and reads back so.
TEST_F(EditTest, ASelectionSetThroughTheTextInterfaceSpansItsOffsets) {
  QLineEdit* line = LineEditOf(*first);
  ASSERT_NE(line, nullptr);
  first->SetText("12345");
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(line)->textInterface();
  ASSERT_NE(text, nullptr);
  const struct {
    const char* what;
    std::function<void()> select;
  } cases[] = {
      {"set", [text] { text->setSelection(0, 1, 3); }},
      {"added", [text] { text->addSelection(1, 3); }},
  };
  for (const auto& c : cases) {
    // Each case starts with nothing selected; otherwise the second could pass on what the first
    // left behind.
    line->deselect();
    c.select();
    EXPECT_EQ(line->selectedText(), "23") << c.what;
    // This must hold before selection 0 is asked for. Offsets 1 to 3 of "12345" cover "23", and 3
    // itself is not included.
    ASSERT_EQ(text->selectionCount(), 1) << c.what;
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 1) << c.what;
    EXPECT_EQ(end, 3) << c.what;
  }
}

TEST_F(EditTest, AChangeHandlerMayDestroyItsField) {
  ASSERT_TRUE(form->FocusControl(third, TFocusReason::Tab));
  // This replaces the fixture's handler, so the change typed below is not recorded in the list.
  // The pointer is cleared because the fixture's member would otherwise go on naming a deleted
  // field.
  third->OnChange = [this](TObject* sender) {
    delete sender;
    third = nullptr;
  };
  TypeText(*form, "7");
  ProcessEvents();
  EXPECT_EQ(third, nullptr);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  // The form goes on: Tab finds the fields that are left.
  TypeKey(*form, Qt::Key_Tab);
  // With no active control left, Tab starts at the head of the order: the button, then the first
  // field.
  EXPECT_EQ(form->ActiveControl(), button);
  TypeKey(*form, Qt::Key_Tab);
  EXPECT_EQ(form->ActiveControl(), first);
}

}  // namespace
