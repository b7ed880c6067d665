// apps/qfservice/service_app.h — the running service-charge calculator: the desktop it talks to and
// its one main window, the text window frmzhucx with the document the five calculators append to.
// No globals: a test builds as many as it likes. No Qt.
#pragma once

#include <functional>
#include <memory>

namespace ui {
class UiServices;
}

namespace qfservice {

class frmzhucx;

class ServiceApp {
public:
    explicit ServiceApp(ui::UiServices& ui);
    ~ServiceApp();
    ServiceApp(const ServiceApp&) = delete;
    ServiceApp& operator=(const ServiceApp&) = delete;

    ui::UiServices& Ui() const { return ui_; }
    frmzhucx& Main() const { return *main_; }

    // How "退出" ends the program at once (main() leaves the event loop; tests note it).
    std::function<void()> EndProgram;

private:
    ui::UiServices& ui_;
    std::unique_ptr<frmzhucx> main_;
};

}  // namespace qfservice
