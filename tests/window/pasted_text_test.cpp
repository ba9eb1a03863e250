#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScreen>
#include <functional>
#include <string>

#include "tests/window/form1_fixture.h"

namespace {

// Text from the clipboard that Qt's line edit takes but that no UTF-8
// string holds as it is, pasted over the first size field after a lost
// game: refused with the conversion message, the field and the game as
// they were.
struct Pasted {
  const char* name;
  std::function<void()> offer;
  std::string shown;
};

class PastedTextTest : public Form1Test, public testing::WithParamInterface<Pasted> {};

TEST_P(PastedTextTest, IsRefusedAsTypedAndChangesNothing) {
  StartGame("10", "25");
  LoseAt(5, 0);
  const std::uint32_t state = RandomState;
  ASSERT_EQ(form->ActiveControl(), form->Edit1);
  // The person's pause: the window is active again, Qt's focus in the field.
  ProcessEvents();

  GetParam().offer();
  TypeKey(*form, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(form->Edit1->Text(), GetParam().shown);
  const SeenMessageBox box = PressOkOnNextMessageBox([&] { PressStart(); });

  EXPECT_EQ(box.text, "'" + GetParam().shown + "' is not a valid integer value.");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(form->Edit1->Text(), GetParam().shown);
  EXPECT_EQ(form->Edit2->Text(), GetParam().shown);
  EXPECT_TRUE(form->Button1->Enabled());
  EXPECT_EQ(LostCol, 5);
  EXPECT_EQ(RandomState, state);
  EXPECT_EQ(form->ComponentCount(), 110);
}

const std::string Replacement = "\xef\xbf\xbd";

INSTANTIATE_TEST_SUITE_P(
    Clipboard, PastedTextTest,
    testing::Values(Pasted{"lone_surrogate",
                           [] { QApplication::clipboard()->setText(QString(QChar(0xD800)) + "5"); },
                           Replacement + "5"},
                    Pasted{"lone_low_surrogate_last",
                           [] { QApplication::clipboard()->setText("5" + QString(QChar(0xDC00))); },
                           "5" + Replacement},
                    Pasted{"invalid_utf8",
                           [] {
                             auto* data = new QMimeData;
                             data->setData("text/plain;charset=utf-8", QByteArray("\xff\xfe"
                                                                                  "5"));
                             QApplication::clipboard()->setMimeData(data);
                           },
                           Replacement + Replacement + "5"},
                    Pasted{"tab_and_newline", [] { QApplication::clipboard()->setText("\t1\n2"); },
                           "\t1\n2"}),
    [](const testing::TestParamInfo<Pasted>& info) { return info.param.name; });

// 100000 characters pasted: the box shows both ends of the message and
// fits on the screen; the field keeps them all.
// The parameter is the text's word length: one word, or words of one digit.
class HugePasteTest : public Form1Test, public testing::WithParamInterface<int> {};

std::string HugeText(int wordLength) {
  std::string text;
  while (text.size() < 100000) {
    text += std::string(wordLength, '7') + " ";
  }
  text.resize(100000);
  text.back() = '7';
  return text;
}

TEST_P(HugePasteTest, IsShortenedInABoxThatFitsTheScreen) {
  const std::string text = HugeText(GetParam());
  ASSERT_EQ(text.size(), 100000u);
  QApplication::clipboard()->setText(QString::fromStdString(text));
  form->FocusControl(form->Edit1, TFocusReason::Tab);
  TypeKey(*form, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(form->Edit1->Text(), text);

  QRect frame;
  QRect screen;
  const SeenMessageBox box = CloseNextMessageBox([&] { PressStart(); },
                                                 [&](QMessageBox& shown) {
                                                   frame = shown.frameGeometry();
                                                   screen = shown.screen()->availableGeometry();
                                                   shown.button(QMessageBox::Ok)->click();
                                                 });

  const std::string end = "7' is not a valid integer value.";
  EXPECT_LT(box.text.size(), 2000u);
  EXPECT_EQ(box.text.substr(0, 2), "'7");
  EXPECT_NE(box.text.find("…"), std::string::npos);
  ASSERT_GT(box.text.size(), end.size());
  EXPECT_EQ(box.text.substr(box.text.size() - end.size()), end);
  EXPECT_TRUE(screen.contains(frame)) << "a box of " << frame.width() << " x " << frame.height();
  EXPECT_EQ(form->Edit1->Text(), text);
  EXPECT_TRUE(form->Button1->Enabled());
  EXPECT_EQ(form->ComponentCount(), 10);
}

INSTANTIATE_TEST_SUITE_P(Texts, HugePasteTest, testing::Values(100000, 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == 1 ? "many_words" : "one_word";
                         });

}  // namespace
