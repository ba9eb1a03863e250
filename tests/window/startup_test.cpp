#include "tests/window/form1_fixture.h"

namespace {

TEST_F(Form1Test, OpensWithTheStoredEmptyBoardCentred) {
  EXPECT_EQ(form->Caption(), "Дивлан");
  EXPECT_EQ(form->ClientWidth(), 791);
  EXPECT_EQ(form->ClientHeight(), 675);
  EXPECT_EQ(form->Panel1->ClientWidth(), 787);
  EXPECT_EQ(form->Panel1->ClientHeight(), 49);
  EXPECT_EQ(form->Panel3->BoundsRect(), (TRect{0, 53, 791, 675}));
  EXPECT_EQ(form->Panel2->Left(), 189);
  EXPECT_EQ(form->Panel2->Top(), 4);
  EXPECT_TRUE(form->DrawGrid1->Visible());
  EXPECT_EQ(form->DrawGrid1->BoundsRect(), (TRect{290, 206, 500, 416}));
  EXPECT_EQ(form->ComponentCount(), 10) << "no cell buttons before the first game";
  EXPECT_TRUE(form->Button1->Enabled());
  EXPECT_EQ(form->ActiveControl(), form->Button1);
  EXPECT_EQ(form->Edit2->Text(), "10");
  EXPECT_FALSE(form->Edit2->CanFocus());
}

TEST_F(Form1Test, EmptyBoardShowsItsCheckerboard) {
  const QImage image = GrabForm(*form);
  const QColor grey(0xF0, 0xF0, 0xF0);
  EXPECT_EQ(PixelsOf(image, 0, 0, grey), 400);
  EXPECT_EQ(PixelsOf(image, 1, 1, grey), 400);
  EXPECT_EQ(BackgroundOf(image, 1, 0), Rgb(clWindow));
  EXPECT_EQ(BackgroundOf(image, 0, 1), Rgb(clWindow));
  EXPECT_EQ(PixelsOf(image, 9, 9, Rgb(clRed)), 0) << "no lost cell before the first game";
  EXPECT_EQ(PixelAt(image, CellX(0) + 20, CellY(0) + 5), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(Form1Test, FirstSizeFieldIsMirroredAsItIsTyped) {
  form->FocusControl(form->Edit1, TFocusReason::Tab);
  TypeText(*form, "7");
  EXPECT_EQ(form->Edit1->Text(), "7");
  EXPECT_EQ(form->Edit2->Text(), "7");
  TypeKey(*form, Qt::Key_3);
  EXPECT_EQ(form->Edit2->Text(), "73");
  TypeKey(*form, Qt::Key_Backspace);
  TypeKey(*form, Qt::Key_Backspace);
  EXPECT_EQ(form->Edit2->Text(), "");
}

}  // namespace
