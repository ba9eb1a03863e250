/*
 * Starts and ends the Qt side of the program and puts errors in front of the user. The application
 * object owns the QApplication; Run shows the main form and then stays in Qt's event loop. A
 * standard exception out of a dispatched handler passes through Dispatch to ShowException, whose
 * box RunModalBox ties to a form and runs.
 */
#include <QApplication>
#include <QMessageBox>

#include "platform/application.h"
#include "platform/exception.h"
#include "platform/qt/box_placement.h"
#include "platform/qt/form_host.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/modal_box.h"
#include "platform/qt/program_icon.h"

struct TApplication::Impl {
  // QApplication keeps the reference to argc, so the caller's argc and argv must outlive this
  // object.
  Impl(int& argc, char** argv) : app(argc, argv) { QApplication::setWindowIcon(ProgramIcon()); }
  QApplication app;
};

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr),
      impl_(std::make_unique<Impl>(argc, argv)),
      title_(argc > 0 ? TitleFromExeName(argv[0]) : std::string()) {
  Application = this;
}

TApplication::~TApplication() {
  // The forms and their Qt widgets go before the QApplication.
  DestroyComponents();
  if (Application == this) {
    Application = nullptr;
  }
}

int TApplication::Run() {
  // Through Dispatch, a std::exception while showing the form ends in a box and the event loop
  // still starts.
  if (mainForm_ != nullptr) {
    Dispatch([this] { mainForm_->Show(); });
  }
  return QApplication::exec();
}

void TApplication::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowException(error);
  }
}

void TApplication::ShowException(const std::exception& error) {
  const auto* platformError = dynamic_cast<const Exception*>(&error);
  const std::string message = platformError != nullptr ? platformError->Message() : error.what();
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                  QString::fromStdString(WithFullStop(message)), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  RunModalBox(box);
}

void RunModalBox(QMessageBox& box) {
  // Asked before exec, since the open box becomes the active window itself.
  TForm* active = FormOfWidget(QApplication::activeWindow());
  if (active == nullptr && Application != nullptr) {
    active = Application->MainForm();
  }
  BoxPlacement::Prepare(box, active != nullptr ? HostWidget(*active) : nullptr);
  box.exec();
  if (active != nullptr) {
    if (QWidget* host = HostWidget(*active); host->isVisible()) {
      host->activateWindow();
    }
    active->Activate();
  }
}
