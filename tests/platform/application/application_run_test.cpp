// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/application.h"
#include "platform/form.h"

namespace {

// In a program of its own: the form it creates stays the main form, and
// the loop it runs is the application's one.
TEST(ApplicationRun, ClosingTheMainFormEndsTheLoop) {
  TForm* form = nullptr;
  Application->CreateForm(form);
  ASSERT_EQ(Application->MainForm(), form);
  bool shown = false;
  form->OnShow = [&](TObject*) { shown = true; };
  QTimer::singleShot(0, [form] { form->Close(); });
  EXPECT_EQ(Application->Run(), 0);
  EXPECT_TRUE(shown);
}

}  // namespace
