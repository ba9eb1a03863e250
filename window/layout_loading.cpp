#include <stdexcept>

#include "window/Unit1.h"
#include "window/form_layout.h"
#include "window/stored_layout.h"

namespace {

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

template <class Control>
void Bind(const TForm1& form, Control*& reference, const char* name) {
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
  const FormLayout& form = Form1FormLayout();
  SetLeft(form.left);
  SetTop(form.top);
  SetClientWidth(form.clientWidth);
  SetClientHeight(form.clientHeight);
  SetBorderStyle(form.borderStyle);
  SetCaption(form.caption);
  SetColor(form.color);
  Font().SetName(form.fontName);
  Font().SetHeight(form.fontHeight);
  Font().SetColor(form.fontColor);
  SetPosition(form.position);
  OnResize = [this, handler = form.onResize](TObject* sender) { (this->*handler)(sender); };
  OnShow = [this, handler = form.onShow](TObject* sender) { (this->*handler)(sender); };

  for (const LayoutRow& row : Form1Layout()) {
    TControl* control = NewControl(row.cls, this);
    control->SetName(row.name);
    control->SetParent(
        row.parent == Name() ? this : dynamic_cast<TWinControl*>(FindComponent(row.parent)));
    control->SetBounds(row.left, row.top, row.width, row.height);
    const LayoutRow::Settings& s = row.settings;
    if (s.align) {
      control->SetAlign(*s.align);
    }
    if (s.caption) {
      control->SetCaption(*s.caption);
    }
    if (s.tabOrder) {
      dynamic_cast<TWinControl&>(*control).SetTabOrder(*s.tabOrder);
    }
    control->SetEnabled(s.enabled);
    control->SetVisible(s.visible);
    const auto handler = row.event;
    const TNotifyEvent event = [this, handler](TObject* sender) { (this->*handler)(sender); };
    if (auto* panel = dynamic_cast<TPanel*>(control)) {
      if (s.borderStyle) {
        panel->SetBorderStyle(*s.borderStyle);
      }
      if (handler) {
        panel->OnResize = event;
      }
    } else if (auto* button = dynamic_cast<TButton*>(control)) {
      if (handler) {
        button->OnClick = event;
      }
    } else if (auto* edit = dynamic_cast<TEdit*>(control)) {
      edit->SetText(s.text.value_or(""));
      if (handler) {
        edit->OnChange = event;
      }
    } else if (auto* grid = dynamic_cast<TDrawGrid*>(control)) {
      grid->SetColCount(s.colCount);
      grid->SetRowCount(s.rowCount);
      grid->SetOptions(s.options.value_or(0));
      grid->OnDrawCell = [this, draw = row.onDrawCell](TObject* sender, int col, int r, TRect rect,
                                                       TGridDrawState state) {
        (this->*draw)(sender, col, r, rect, state);
      };
    }
  }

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
