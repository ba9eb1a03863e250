// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <functional>
#include <string>

#include "tests/window/form1_fixture.h"

namespace {

// Text that is not plain ASCII, typed or pasted over the first size field
// after a lost game, some of it more than a UTF-8 string holds as it is:
// refused with the conversion message showing it as the field does, the
// field and the game as they were.
struct Foreign {
  const char* name;
  std::function<void(TForm& form)> enter;
  std::string shown;
};

class ForeignTextTest : public Form1Test, public testing::WithParamInterface<Foreign> {};

TEST_P(ForeignTextTest, IsRefusedAsEnteredAndChangesNothing) {
  StartGame("10", "25");
  LoseAt(5, 0);
  const std::uint32_t state = RandomState;
  ASSERT_EQ(form->ActiveControl(), form->Edit1);
  // The person's pause: the window is active again, Qt's focus in the field.
  ProcessEvents();

  GetParam().enter(*form);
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

std::function<void(TForm&)> Typed(const char* utf8) {
  return [utf8](TForm& form) { TypeText(form, utf8); };
}

std::function<void(TForm&)> Pasted(const std::function<void(QClipboard&)>& offer) {
  return [offer](TForm& form) {
    offer(*QApplication::clipboard());
    TypeKey(form, Qt::Key_V, Qt::ControlModifier);
  };
}

const std::string Replacement = "\xef\xbf\xbd";

INSTANTIATE_TEST_SUITE_P(
    Fields, ForeignTextTest,
    testing::Values(Foreign{"typed_cyrillic", Typed("десять"), "десять"},
                    Foreign{"typed_full_width_digits", Typed("１０"), "１０"},
                    Foreign{"typed_arabic_indic_digits", Typed("١٠"), "١٠"},
                    Foreign{"pasted_lone_surrogate", Pasted([](QClipboard& clipboard) {
                              clipboard.setText(QChar(0xD800) + QString("5"));
                            }),
                            Replacement + "5"},
                    Foreign{"pasted_lone_low_surrogate_last", Pasted([](QClipboard& clipboard) {
                              clipboard.setText("5" + QString(QChar(0xDC00)));
                            }),
                            "5" + Replacement},
                    Foreign{"pasted_invalid_utf8", Pasted([](QClipboard& clipboard) {
                              auto* data = new QMimeData;
                              data->setData("text/plain;charset=utf-8", QByteArray("\xff\xfe"
                                                                                   "5"));
                              clipboard.setMimeData(data);
                            }),
                            Replacement + Replacement + "5"},
                    // Tabs stretch the text beyond a line, but the box wraps at them.
                    Foreign{"pasted_many_tabs", Pasted([](QClipboard& clipboard) {
                              clipboard.setText("\t\t\t\t\tMingLi4,3\t\t\t\t\t96");
                            }),
                            "\t\t\t\t\tMingLi4,3\t\t\t\t\t96"},
                    Foreign{"pasted_tab_and_newline",
                            Pasted([](QClipboard& clipboard) { clipboard.setText("\t1\n2"); }),
                            "\t1\n2"}),
    [](const testing::TestParamInfo<Foreign>& info) { return info.param.name; });

// Markup typed into a field is shown in the refusal as it was typed: the
// box's text is laid out as wide as the characters themselves, where
// rendered markup would lose its tags and be narrower.
TEST_F(Form1Test, RefusedMarkupIsShownAsTyped) {
  form->FocusControl(form->Edit1, TFocusReason::Tab);
  TypeText(*form, "<b>5</b>&amp;");
  const QString shown = "'<b>5</b>&amp;' is not a valid integer value.";
  int laidOut = 0;
  int needed = 0;
  CloseNextMessageBox([&] { PressStart(); },
                      [&](QMessageBox& box) {
                        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
                        ASSERT_NE(label, nullptr);
                        EXPECT_EQ(label->text(), shown);
                        laidOut = label->sizeHint().width();
                        needed = QFontMetrics(label->font()).horizontalAdvance(shown);
                        box.button(QMessageBox::Ok)->click();
                      });
  EXPECT_GE(laidOut, needed);
}

// 100000 characters pasted: the box shows both ends of the message, laid
// out within the room a box's text is given (half the screen each way) and
// filling the side of it that the text ran out of; the field keeps them all.
enum class Bound { Width, Height };

struct Huge {
  const char* name;
  int wordLength;
  // The room's side that the whole text would overflow first.
  Bound bound;
};

class HugePasteTest : public Form1Test, public testing::WithParamInterface<Huge> {};

std::string HugeText(int wordLength) {
  std::string text;
  while (text.size() < 100000) {
    text += std::string(wordLength, '7') + " ";
  }
  text.resize(100000);
  text.back() = '7';
  return text;
}

int WidestRun(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& run : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
    widest = std::max(widest, metrics.horizontalAdvance(run));
  }
  return widest;
}

struct ShownText {
  QRect frame;
  QRect screen;
  QSize label;
  QFont font;
};

TEST_P(HugePasteTest, IsShortenedToTheRoomOfABoxThatFitsTheScreen) {
  const std::string text = HugeText(GetParam().wordLength);
  ASSERT_EQ(text.size(), 100000u);
  QApplication::clipboard()->setText(QString::fromStdString(text));
  form->FocusControl(form->Edit1, TFocusReason::Tab);
  TypeKey(*form, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(form->Edit1->Text(), text);

  ShownText seen;
  const SeenMessageBox box =
      CloseNextMessageBox([&] { PressStart(); },
                          [&](QMessageBox& shown) {
                            seen.frame = shown.frameGeometry();
                            seen.screen = shown.screen()->availableGeometry();
                            const auto* label = shown.findChild<QLabel*>("qt_msgbox_label");
                            ASSERT_NE(label, nullptr);
                            seen.label = label->size();
                            seen.font = label->font();
                            shown.button(QMessageBox::Ok)->click();
                          });

  const std::string end = "7' is not a valid integer value.";
  EXPECT_LT(box.text.size(), 2000u);
  EXPECT_EQ(box.text.substr(0, 2), "'7");
  EXPECT_NE(box.text.find("…"), std::string::npos);
  ASSERT_GT(box.text.size(), end.size());
  EXPECT_EQ(box.text.substr(box.text.size() - end.size()), end);
  EXPECT_TRUE(seen.screen.contains(seen.frame))
      << "a box of " << seen.frame.width() << " x " << seen.frame.height();

  const QSize room = seen.screen.size() / 2;
  EXPECT_LE(seen.label.width(), room.width());
  EXPECT_LE(seen.label.height(), room.height());
  // Laid out in the label's own width, nothing of the text is clipped.
  const QFontMetrics metrics(seen.font);
  const QString shown = QString::fromStdString(box.text);
  const QRect inLabel =
      metrics.boundingRect(QRect(0, 0, seen.label.width(), 1 << 24), Qt::TextWordWrap, shown);
  EXPECT_LE(inLabel.width(), seen.label.width());
  EXPECT_LE(inLabel.height(), seen.label.height());
  // A run without white space is kept to the room's width, and where the
  // text ran out of width, its run fills most of it.
  const int widest = WidestRun(metrics, shown);
  EXPECT_LE(widest, room.width());
  if (GetParam().bound == Bound::Width) {
    EXPECT_GE(widest, room.width() * 3 / 4);
  } else {
    const QRect laidOut =
        metrics.boundingRect(QRect(0, 0, room.width(), 1 << 24), Qt::TextWordWrap, shown);
    EXPECT_GE(laidOut.height(), room.height() / 4);
  }
  EXPECT_EQ(form->Edit1->Text(), text);
  EXPECT_TRUE(form->Button1->Enabled());
  EXPECT_EQ(form->ComponentCount(), 10);
}

INSTANTIATE_TEST_SUITE_P(Texts, HugePasteTest,
                         testing::Values(Huge{"one_word", 100000, Bound::Width},
                                         Huge{"many_words", 1, Bound::Height}),
                         [](const testing::TestParamInfo<Huge>& info) { return info.param.name; });

}  // namespace
