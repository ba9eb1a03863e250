// SPDX-License-Identifier: GPL-3.0-or-later
#include <stdexcept>

#include "window/Unit1.h"
#include "window/form_layout.h"
#include "window/stored_layout.h"

namespace {

// Builds the window from the stored descriptions. LoadStoredLayout applies the form's record,
// turns each table row into a control, and then points the form's fields at the results. A control
// is created with the form as its owner, named, given its parent and bounds, and then gets its
// common and class settings. Names tie the steps together: parents and fields are both found
// through FindComponent.
TControl* NewControl(LayoutRow::Class cls, TComponent* owner) {
  switch (cls) {
    case LayoutRow::Class::Panel:
      return new TPanel(owner);
    case LayoutRow::Class::Label:
      return new TLabel(owner);
    case LayoutRow::Class::Button:
      return new TButton(owner);
    case LayoutRow::Class::Edit:
      return new TEdit(owner);
    case LayoutRow::Class::DrawGrid:
      return new TDrawGrid(owner);
  }
  throw std::logic_error("unknown control class");
}

// The event that calls a handler of the form; empty for no handler.
TNotifyEvent Bound(TForm1& form, LayoutRow::Handler handler) {
  if (handler == nullptr) {
    return {};
  }
  // The form is captured by reference, so it must outlive the event; the member pointer is copied.
  return [&form, handler](TObject* sender) { (form.*handler)(sender); };
}

void ApplyFormRow(TForm1& form, const FormLayout& row) {
  form.SetLeft(row.left);
  form.SetTop(row.top);
  form.SetClientWidth(row.clientWidth);
  form.SetClientHeight(row.clientHeight);
  form.SetBorderStyle(row.borderStyle);
  form.SetCaption(row.caption);
  form.SetColor(row.color);
  form.Font().SetName(row.fontName);
  form.Font().SetHeight(row.fontHeight);
  form.Font().SetColor(row.fontColor);
  form.SetPosition(row.position);
  form.OnResize = Bound(form, row.onResize);
  form.OnShow = Bound(form, row.onShow);
}

void ApplyCommonSettings(TControl& control, const LayoutRow::Settings& s) {
  if (s.align) {
    control.SetAlign(*s.align);
  }
  if (s.caption) {
    control.SetCaption(*s.caption);
  }
  if (s.tabOrder) {
    // The cast is to a reference, so a tab order on a control that is not a TWinControl throws
    // std::bad_cast.
    dynamic_cast<TWinControl&>(control).SetTabOrder(*s.tabOrder);
  }
  control.SetEnabled(s.enabled);
  control.SetVisible(s.visible);
}

// What only one class of control has: its own settings and its event.
void ApplyClassSettings(TForm1& form, TControl& control, const LayoutRow& row) {
  const LayoutRow::Settings& s = row.settings;
  if (auto* panel = dynamic_cast<TPanel*>(&control)) {
    panel->SetBorderStyle(s.borderStyle.value_or(bsNone));
    panel->OnResize = Bound(form, row.event);
  } else if (auto* button = dynamic_cast<TButton*>(&control)) {
    button->OnClick = Bound(form, row.event);
  } else if (auto* edit = dynamic_cast<TEdit*>(&control)) {
    // An absent text is written as empty, not skipped as an absent caption is.
    edit->SetText(s.text.value_or(""));
    edit->SetAccessibleName(s.accessibleName.value_or(""));
    edit->OnChange = Bound(form, row.event);
  } else if (auto* grid = dynamic_cast<TDrawGrid*>(&control)) {
    grid->SetColCount(s.colCount);
    grid->SetRowCount(s.rowCount);
    grid->SetOptions(s.options.value_or(0));
    grid->SetAccessibleName(s.accessibleName.value_or(""));
    // Unlike Bound, this wraps the pointer without a null test, so a grid's row must name a draw
    // handler.
    grid->OnDrawCell = [&form, draw = row.onDrawCell](TObject* sender, int col, int r, TRect rect,
                                                      TGridDrawState state) {
      (form.*draw)(sender, col, r, rect, state);
    };
  }
}

void CreateControl(TForm1& form, const LayoutRow& row) {
  TControl* control = NewControl(row.cls, &form);
  control->SetName(row.name);
  // The form is matched by its own name, which must therefore be set before loading; another
  // parent must come from an earlier row.
  control->SetParent(row.parent == form.Name()
                         ? &form
                         : dynamic_cast<TWinControl*>(form.FindComponent(row.parent)));
  control->SetBounds(row.left, row.top, row.width, row.height);
  ApplyCommonSettings(*control, row.settings);
  ApplyClassSettings(form, *control, row);
}

template <class Control>
void Bind(const TForm1& form, Control*& reference, const char* name) {
  // A missing component and one of another class both give null here, so either one ends in the
  // exception below.
  reference = dynamic_cast<Control*>(form.FindComponent(name));
  if (reference == nullptr) {
    throw std::logic_error(std::string("stored layout lacks ") + name);
  }
}

}  // namespace

// Creates every control and attaches every handler; no handler runs until
// loading ends.
void TForm1::LoadStoredLayout() {
  BeginLoading();
  ApplyFormRow(*this, Form1FormLayout());
  for (const LayoutRow& row : Form1Layout()) {
    CreateControl(*this, row);
  }
  // The fields are bound before EndLoading because handlers may run after it and use them, as
  // DrawGrid1DrawCell does with DrawGrid1.
  Bind(*this, Panel1, "Panel1");
  Bind(*this, Panel2, "Panel2");
  Bind(*this, Panel3, "Panel3");
  Bind(*this, DrawGrid1, "DrawGrid1");
  Bind(*this, Button1, "Button1");
  Bind(*this, Edit1, "Edit1");
  Bind(*this, Label1, "Label1");
  Bind(*this, Edit2, "Edit2");
  Bind(*this, Label2, "Label2");
  Bind(*this, Edit3, "Edit3");
  EndLoading();
}
