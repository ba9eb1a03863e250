// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QTest>
#include <stdexcept>

#include "platform/convert_error.h"
#include "platform/form.h"
#include "platform/show_message.h"
#include "tests/platform/core/probe_control.h"
#include "tests/support/fake_form_host.h"
#include "tests/support/form_driver.h"
#include "tests/support/message_boxes.h"

namespace {

struct TitleCase {
  const char* name;
  const char* path;
  const char* title;
};

class TitleFromExeNameCases : public testing::TestWithParam<TitleCase> {};

TEST_P(TitleFromExeNameCases, TakesTheFileNameCutAtItsFirstDot) {
  EXPECT_EQ(TitleFromExeName(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TitleFromExeNameCases,
    testing::Values(TitleCase{"plain", "divlan", "divlan"},
                    TitleCase{"extension", "Project1.exe", "Project1"},
                    TitleCase{"upper_case_two_dots", "MY.GAME.EXE", "My"},
                    TitleCase{"directory", "/usr/bin/DivLan", "Divlan"},
                    TitleCase{"relative_directory", "./build/divlan", "divlan"},
                    TitleCase{"dot_in_directory", "/opt/a.b/GAME", "Game"},
                    TitleCase{"one_letter", "x", "x"}, TitleCase{"empty", "", ""},
                    TitleCase{"leading_dot", ".hidden", ""},
                    TitleCase{"underscore_and_digit", "ABC_9.bin", "Abc_9"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

struct FullStopCase {
  const char* name;
  const char* message;
  const char* shown;
};

class WithFullStopCases : public testing::TestWithParam<FullStopCase> {};

TEST_P(WithFullStopCases, AddsAStopAfterABytePastTheDot) {
  EXPECT_EQ(WithFullStop(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, WithFullStopCases,
    testing::Values(FullStopCase{"empty", "", ""}, FullStopCase{"letter", "Error", "Error."},
                    FullStopCase{"full_stop", "Done.", "Done."},
                    FullStopCase{"exclamation_mark", "Stop!", "Stop!"},
                    FullStopCase{"comma", "a,", "a,"}, FullStopCase{"hyphen", "a-", "a-"},
                    FullStopCase{"slash", "a/", "a/."},
                    FullStopCase{"digit", "value 5", "value 5."},
                    FullStopCase{"question_mark", "Why?", "Why?."},
                    FullStopCase{"conversion_error", "'x' is not a valid integer value",
                                 "'x' is not a valid integer value."},
                    // The last byte of a UTF-8 letter is above 0x7F.
                    FullStopCase{"cyrillic_letter", "\xd0\x92\xd1\x8b", "\xd0\x92\xd1\x8b."},
                    FullStopCase{"cyrillic_exclamation_mark", "\xd0\x92\xd1\x8b!",
                                 "\xd0\x92\xd1\x8b!"}),
    [](const testing::TestParamInfo<FullStopCase>& info) { return info.param.name; });

TEST(ApplicationTitle, ComesFromTheProgramFile) {
  ASSERT_NE(Application, nullptr);
  // This is the file name of the test program, so renaming the program means changing it here too.
  EXPECT_EQ(Application->Title(), "platform_core_tests");
}

// Started again through a link of another name, this program still finds
// its own title.
TEST(ApplicationTitle, IsTheSameThroughALinkOfAnotherName) {
  std::string directory = testing::TempDir() + "divlan-title-XXXXXX";
  // mkdtemp writes the final name over the X characters in place, so it needs the string's own
  // writable buffer.
  ASSERT_NE(mkdtemp(directory.data()), nullptr);
  // Taken from the path used to start the program, the title would be "Other".
  const std::string link = directory + "/Other.Name";
  ASSERT_EQ(symlink(ProgramFile("").c_str(), link.c_str()), 0);
  // The filter limits the second process to the one title test. Without it, that process would run
  // this test too and start itself again without end.
  const std::string command =
      "'" + link + "' --gtest_filter=ApplicationTitle.ComesFromTheProgramFile >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // The link goes first, because rmdir removes empty directories only. Both run before the
  // assertion, which would leave the test and the files behind.
  unlink(link.c_str());
  rmdir(directory.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  // A test program exits with 0 when its tests pass, so this carries the result of the inner test.
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(ShowMessageBox, IsCaptionedWithTheTitleWithoutIconAndOneButton) {
  const SeenMessageBox seen = PressOkOnNextMessageBox([] { ShowMessage("Hello there!"); });
  EXPECT_EQ(seen.caption, Application->Title());
  EXPECT_EQ(seen.text, "Hello there!");
  EXPECT_FALSE(seen.hasIcon);
  EXPECT_EQ(seen.buttonCount, 1);
  EXPECT_TRUE(seen.visibleWhenSeen);
}

// The tests' own guard: a box that no test waits for fails the test with its
// text and is closed, so that the call showing it returns.
TEST(ShowMessageBox, AnUnexpectedOneFailsTheTestAndIsClosed) {
  EXPECT_NONFATAL_FAILURE(ShowMessage("Surprise!"), "\"Surprise!\"");
  // The helper waits for a single box, so the second one falls to the guard.
  EXPECT_NONFATAL_FAILURE(PressOkOnNextMessageBox([] {
                            ShowMessage("Expected");
                            ShowMessage("And another");
                          }),
                          "\"And another\"");
  // No box may stay open, as it would block the tests that follow.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

class ShowMessageKeys : public testing::TestWithParam<Qt::Key> {};

TEST_P(ShowMessageKeys, CloseTheBox) {
  const Qt::Key key = GetParam();
  const SeenMessageBox seen = CloseNextMessageBox([] { ShowMessage("Press a key"); },
                                                  [key](QMessageBox& box) {
                                                    QTest::keyClick(&box, key);
                                                    // A key without effect would leave the box open and
                                                    // the call showing it would not return, so it is
                                                    // closed here after noting the failure.
                                                    if (box.isVisible()) {
                                                      ADD_FAILURE() << "the key left it open";
                                                      box.done(0);
                                                    }
                                                  });
  EXPECT_EQ(seen.text, "Press a key");
}

INSTANTIATE_TEST_SUITE_P(EnterAndEscape, ShowMessageKeys,
                         testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape),
                         [](const testing::TestParamInfo<Qt::Key>& info) {
                           return QKeySequence(info.param).toString().toStdString();
                         });

// A focused control hides itself and shows a message: when the call returns,
// the focus has gone to the first in tab order as things stood then.
TEST(ShowMessageBox, TheFocusIsDecidedWhenTheBoxCloses) {
  EventLog log;
  TForm form(nullptr);
  form.SetClientWidth(100);
  form.SetClientHeight(100);
  auto* disabledFirst = new Probe(&form, &form, "disabledFirst", log, {0, 0, 10, 10});
  auto* second = new Probe(&form, &form, "second", log, {20, 0, 10, 10});
  auto* third = new Probe(&form, &form, "third", log, {40, 0, 10, 10});
  // First in tab order but unable to take the focus when the box closes, which leaves "second" as
  // the first candidate.
  disabledFirst->SetEnabled(false);
  ShowForm(form);
  form.FocusControl(third, TFocusReason::Other);
  PressOkOnNextMessageBox([&] {
    third->Hide();
    EXPECT_EQ(form.ActiveControl(), nullptr);
    ShowMessage("Lost");
    // Checked right after the call, inside the lambda, because the focus has to be settled before
    // ShowMessage returns and not by a later event.
    EXPECT_EQ(form.ActiveControl(), second);
    EXPECT_EQ(log.back(), "second enter activation");
    // From here on a new choice would fall on this control, so an activation event that decided
    // again would be noticed below.
    disabledFirst->SetEnabled(true);
  });
  // Qt's own activation events arrive later and change nothing.
  ProcessEvents();
  EXPECT_EQ(form.ActiveControl(), second);
}

TEST(Dispatch, AnExceptionShowsTheErrorBoxAndTheProgramGoesOn) {
  bool after = false;
  const SeenMessageBox seen = PressOkOnNextMessageBox([&] {
    // The exception must end inside Dispatch, or the next line would not be reached.
    Application->Dispatch([] { throw EConvertError("'abc' is not a valid integer value"); });
    after = true;
  });
  EXPECT_TRUE(after);
  EXPECT_EQ(seen.caption, Application->Title());
  // The stop at the end is not in the thrown text. It is added by the rule of WithFullStop, which
  // leaves a text ending in '!' alone, as the next test shows.
  EXPECT_EQ(seen.text, "'abc' is not a valid integer value.");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttonCount, 1);
}

TEST(Dispatch, AnyStandardExceptionIsShownWithItsText) {
  // Uses an exception from the standard library, so Dispatch cannot be limited to the platform's
  // own types.
  const SeenMessageBox seen = PressOkOnNextMessageBox(
      [] { Application->Dispatch([] { throw std::runtime_error("Out of luck!"); }); });
  EXPECT_EQ(seen.text, "Out of luck!");
}

TEST(Dispatch, AThrowingFormHandlerIsCaughtWhereItIsDispatched) {
  TForm form(nullptr);
  form.OnResize = [](TObject*) { throw EConvertError("too wide"); };
  // The test calls no Dispatch itself. The exception is caught around the handler, so the setter
  // returns and the new width of 120 stands.
  const SeenMessageBox seen = PressOkOnNextMessageBox([&] { form.SetClientWidth(120); });
  EXPECT_EQ(seen.text, "too wide.");
  EXPECT_EQ(form.ClientWidth(), 120);
}

TEST(Dispatch, AControlThrowingInAQtEventShowsTheErrorBox) {
  EventLog log;
  TForm form(nullptr);
  form.SetClientWidth(100);
  form.SetClientHeight(100);
  auto* probe = new Probe(&form, &form, "probe", log, {0, 0, 50, 50});
  probe->onMouseUp = [] { throw Exception("Broken"); };
  ShowForm(form);
  const SeenMessageBox seen = PressOkOnNextMessageBox([&] { ClickAt(form, 10, 10); });
  EXPECT_EQ(seen.text, "Broken.");
  EXPECT_EQ(FakeFormHost::PressedControl(form), nullptr);
  probe->onMouseUp = nullptr;
  ClickAt(form, 20, 20);
  EXPECT_EQ(log.back(), "probe up 20,20");
}

}  // namespace
