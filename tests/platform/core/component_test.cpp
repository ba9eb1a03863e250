// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/component.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component_error.h"
#include "platform/control.h"
#include "tests/support/text_case_name.h"

namespace {

// Turns a refused rename into its message so that a test can compare the text. A rename that goes
// through gives "no error", which fails such a comparison, and an exception of another type passes
// through and fails the test.
std::string NameError(const std::function<void()>& rename) {
  try {
    rename();
  } catch (const EComponentError& error) {
    return error.Message();
  }
  return "no error";
}

class ComponentNames : public testing::TestWithParam<const char*> {};

std::string NameCase(const testing::TestParamInfo<const char*>& info) {
  return TextCaseName(info.param);
}
class InvalidNames : public ComponentNames {};
class ValidNames : public ComponentNames {};

TEST_P(ValidNames, AreTaken) {
  TComponent owner(nullptr);
  auto* component = new TComponent(&owner);
  component->SetName(GetParam());
  EXPECT_EQ(component->Name(), GetParam());
  EXPECT_EQ(owner.FindComponent(GetParam()), component);
}

INSTANTIATE_TEST_SUITE_P(Identifiers, ValidNames,
                         testing::Values("a", "Z", "_", "_3x12", "Button1", "A_b9", "__",
                                         "_5999999", "abcdefghijklmnopqrstuvwxyz_0123456789"),
                         NameCase);

// The lookup of "old" after the refusal shows that the owner's entry for the former name is kept
// too, not just the name stored in the component.
TEST_P(InvalidNames, AreRefusedAndTheOldNameKept) {
  TComponent owner(nullptr);
  auto* component = new TComponent(&owner);
  component->SetName("Old");
  EXPECT_EQ(NameError([&] { component->SetName(GetParam()); }),
            std::string("'") + GetParam() + "' is not a valid component name");
  EXPECT_EQ(component->Name(), "Old");
  EXPECT_EQ(owner.FindComponent("old"), component);
}

INSTANTIATE_TEST_SUITE_P(NotIdentifiers, InvalidNames,
                         testing::Values("1a", "9", "a b", " a", "a ", "a-b", "a.b", "x$",
                                         "\xc3\xa4", "a\xc3\xa4", "Button1!",
                                         // The neighbours of each range of name bytes,
                                         // at the ends of names of up to eight bytes
                                         // and beyond.
                                         "a/", "a:", "a@", "a[", "a^", "a`", "a{", "@a", "ab{",
                                         "abcd`", "abcdefg/", "abcdefg:", "abcdefg\xc1",
                                         "abcdefgh[", "abcdefghi{", "0abcdefgh"),
                         NameCase);

TEST(ComponentName, CaseIsIgnoredAtEveryPlaceOfAnyLength) {
  // One letter in the other case, at each place of names of up to 20
  // bytes, finds the component; another letter there finds nothing.
  for (std::size_t length = 1; length <= 20; ++length) {
    for (std::size_t place = 0; place < length; ++place) {
      TComponent owner(nullptr);
      auto* component = new TComponent(&owner);
      const std::string name(length, 'k');
      component->SetName(name);
      std::string other = name;
      // 'K' differs from 'k' only in the bit that marks the case, 'j' only in the lowest bit.
      // Folding that drops more than the case bit would therefore find the component under the
      // second name as well.
      other[place] = 'K';
      EXPECT_EQ(owner.FindComponent(other), component) << other;
      other[place] = 'j';
      EXPECT_EQ(owner.FindComponent(other), nullptr) << other;
    }
  }
}

// Two components of one owner, "Button1" and "Other".
class NameClash : public testing::Test {
 protected:
  NameClash() {
    first->SetName("Button1");
    second->SetName("Other");
  }
  // Declared before the two components because their initialisers pass its address. They are set
  // up before the constructor's body names them.
  TComponent owner{nullptr};
  TComponent* first = new TComponent(&owner);
  TComponent* second = new TComponent(&owner);
};

// The message quotes the name as it was asked for, BUTTON1, not the spelling already in use. Both
// lookups must still work, so the clash has to be found before the old entry is given up.
TEST_F(NameClash, IgnoresCaseAndQuotesTheNewName) {
  EXPECT_EQ(NameError([&] { second->SetName("BUTTON1"); }),
            "A component named BUTTON1 already exists");
  EXPECT_EQ(second->Name(), "Other");
  EXPECT_EQ(owner.FindComponent("other"), second);
  EXPECT_EQ(owner.FindComponent("button1"), first);
}

// A clash is an answer, false, while a malformed name is an error and raises from here too. The
// successful call at the end also removes the entry for "other".
TEST_F(NameClash, TryingATakenNameChangesNothingAndABadOneStillRaises) {
  EXPECT_FALSE(second->TrySetName("BUTTON1"));
  EXPECT_EQ(second->Name(), "Other");
  EXPECT_EQ(owner.FindComponent("other"), second);
  EXPECT_EQ(owner.FindComponent("button1"), first);
  EXPECT_EQ(NameError([&] { second->TrySetName("1st"); }), "'1st' is not a valid component name");
  EXPECT_TRUE(second->TrySetName("Button2"));
  EXPECT_EQ(owner.FindComponent("button2"), second);
  EXPECT_EQ(owner.FindComponent("other"), nullptr);
}

// The new name matches an entry that belongs to the component itself, which must not count as a
// clash. The spelling still changes.
TEST(ComponentName, RenamingToItselfInAnotherCaseIsFine) {
  TComponent owner(nullptr);
  auto* component = new TComponent(&owner);
  component->SetName("Edit1");
  component->SetName("EDIT1");
  EXPECT_EQ(component->Name(), "EDIT1");
  EXPECT_EQ(owner.FindComponent("edit1"), component);
}

TEST(ComponentName, RenameAndDeletionFreeTheName) {
  TComponent owner(nullptr);
  auto* first = new TComponent(&owner);
  auto* second = new TComponent(&owner);
  first->SetName("_0x0");
  first->SetName("_123");
  EXPECT_EQ(owner.FindComponent("_0x0"), nullptr);
  second->SetName("_0X0");
  EXPECT_EQ(owner.FindComponent("_0x0"), second);

  // Deletion has to take the name out of the owner's index, or the lookup would return a pointer
  // to a destroyed component and the third one could not take the name.
  delete second;
  EXPECT_EQ(owner.FindComponent("_0x0"), nullptr);
  auto* third = new TComponent(&owner);
  third->SetName("_0x0");
  EXPECT_EQ(owner.FindComponent("_0x0"), third);
}

// Nothing of a renamed component stays under its old name, also once it is
// gone: a component of another size, which can't take its place in memory,
// then takes the old name.
TEST(ComponentName, ARenamedComponentLeavesNothingUnderItsOldName) {
  TComponent owner(nullptr);
  auto* renamed = new TComponent(&owner);
  renamed->SetName("first");
  renamed->SetName("second");
  delete renamed;
  auto* other = new TControl(&owner);
  other->SetName("first");
  EXPECT_EQ(owner.FindComponent("first"), other);
  EXPECT_EQ(owner.FindComponent("second"), nullptr);
}

// Two components may both be nameless without a clash, and a search for the empty name finds
// neither. Clearing a name also removes the old entry, here "a".
TEST(ComponentName, EmptyNamesAreAllowedAndNotIndexed) {
  TComponent owner(nullptr);
  auto* first = new TComponent(&owner);
  auto* second = new TComponent(&owner);
  first->SetName("A");
  first->SetName("");
  second->SetName("");
  EXPECT_EQ(owner.FindComponent(""), nullptr);
  EXPECT_EQ(owner.FindComponent("a"), nullptr);
}

TEST(ComponentName, OwnersHaveTheirOwnNames) {
  TComponent left(nullptr);
  TComponent right(nullptr);
  auto* a = new TComponent(&left);
  auto* b = new TComponent(&right);
  a->SetName("Same");
  b->SetName("Same");
  EXPECT_EQ(left.FindComponent("same"), a);
  EXPECT_EQ(right.FindComponent("same"), b);
}

TEST(ComponentName, ManyRenamesKeepTheIndexExact) {
  // The shape of a game: name a board of components, then give every one
  // a throw-away name so that the next board can take the same names.
  TComponent owner(nullptr);
  std::vector<TComponent*> cells;
  for (int i = 0; i < 2000; ++i) {
    cells.push_back(new TComponent(&owner));
    // 2000 components fill 50 columns and 40 rows, from "_0x0" for i = 0 to "_49x39" for i = 1999,
    // so no two names are equal.
    cells.back()->SetName("_" + std::to_string(i % 50) + "x" + std::to_string(i / 50));
  }
  for (int i = 0; i < 2000; ++i) {
    cells[i]->SetName("_" + std::to_string(1000000 + i));
  }
  EXPECT_EQ(owner.FindComponent("_0x0"), nullptr);
  auto* next = new TComponent(&owner);
  // Raises if the first pass left a stale entry for the name behind.
  next->SetName("_0x0");
  EXPECT_EQ(owner.FindComponent("_1001999"), cells[1999]);
  EXPECT_EQ(owner.FindComponent("_0X0"), next);
}

// Logs its tag when destroyed. The log is held by reference, so it must outlive each tracked
// component.
class Tracked : public TComponent {
 public:
  Tracked(TComponent* owner, std::string tag, std::vector<std::string>& log)
      : TComponent(owner), tag_(std::move(tag)), log_(log) {}
  ~Tracked() override { log_.push_back(tag_); }

 private:
  std::string tag_;
  std::vector<std::string>& log_;
};

TEST(ComponentOwnership, OwnerDestroysWhatItOwnsNewestFirst) {
  std::vector<std::string> destroyed;
  {
    TComponent owner(nullptr);
    auto* a = new Tracked(&owner, "a", destroyed);
    new Tracked(a, "a.child", destroyed);
    new Tracked(&owner, "b", destroyed);
    new Tracked(&owner, "c", destroyed);
  }
  // "a" comes before "a.child" because the body of a derived destructor runs before the base
  // destructor, which is where the owned components are deleted.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"c", "b", "a", "a.child"}));
}

TEST(ComponentOwnership, ReleasedComponentsLeaveTheListInOrder) {
  // Declared before the owner, so that it is still there when the owner's destructor deletes the
  // remaining items and they write to it.
  std::vector<std::string> destroyed;
  TComponent owner(nullptr);
  std::vector<TComponent*> items;
  for (int i = 0; i < 100; ++i) {
    items.push_back(new Tracked(&owner, std::to_string(i), destroyed));
  }
  for (int i = 0; i < 100; i += 3) {
    delete items[i];
  }
  // The loop deletes 0, 3, 6 and so on up to 99, which is 34 of the 100.
  ASSERT_EQ(owner.ComponentCount(), 66);
  int expected = 0;
  for (int i = 0; i < owner.ComponentCount(); ++i, ++expected) {
    // Skips the deleted items. One step is enough, as two neighbouring numbers are never both
    // multiples of three.
    if (expected % 3 == 0) {
      ++expected;
    }
    EXPECT_EQ(owner.Components(i), items[expected]) << i;
  }
  // Deleting one after the list was squeezed still finds its place.
  delete items[50];
  EXPECT_EQ(owner.ComponentCount(), 65);
  // Of the items 0 to 49, 17 were deleted, so item 50 stood at place 33 with item 49 before it.
  // Item 51 was deleted earlier, so 52 moves up into the gap.
  EXPECT_EQ(owner.Components(32), items[49]);
  EXPECT_EQ(owner.Components(33), items[52]);
}

// The state reaches down through two levels of ownership but not up: a loading child leaves its
// owner out of it.
TEST(ComponentLoading, HoldsForEverythingOwnedWhileTheOwnerLoads) {
  TComponent owner(nullptr);
  auto* child = new TComponent(&owner);
  auto* grandChild = new TComponent(child);
  EXPECT_FALSE(grandChild->Loading());
  owner.BeginLoading();
  EXPECT_TRUE(owner.Loading());
  EXPECT_TRUE(grandChild->Loading());
  owner.EndLoading();
  EXPECT_FALSE(grandChild->Loading());
  child->BeginLoading();
  EXPECT_FALSE(owner.Loading());
  EXPECT_TRUE(grandChild->Loading());
}

TEST(ControlName, CaptionFollowsTheNameOnlyWhileEqualToIt) {
  TComponent owner(nullptr);
  auto* control = new TControl(&owner);
  control->SetName("Button1");
  EXPECT_EQ(control->Caption(), "Button1");
  control->SetName("Button2");
  EXPECT_EQ(control->Caption(), "Button2");

  control->SetCaption("Start");
  EXPECT_EQ(control->Caption(), "Start");
  control->SetName("Button3");
  EXPECT_EQ(control->Caption(), "Start");

  // The caption equals the current name again, though it was set by hand, so the next rename
  // carries it along.
  control->SetCaption("Button3");
  control->SetName("Button4");
  EXPECT_EQ(control->Caption(), "Button4");

  // An empty caption differs from the name "Button4" and so counts as chosen; the rename leaves it
  // empty.
  control->SetCaption("");
  control->SetName("_3x12");
  EXPECT_EQ(control->Caption(), "");
}

}  // namespace
