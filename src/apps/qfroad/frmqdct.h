// apps/qfroad/frmqdct.h — the splash window: the picture qdtp.jpg of the program folder with the
// program's name, version and maker over it, and the 500 ms timer whose first tick shows the main
// window (whose load runs inside that tick), stops itself and closes the splash. No Qt.
//
//   +----------------------------------------------+
//   |  青枫公路造价                                  |   qdtp.jpg behind the labels
//   |   版本：V1.5.0                                 |
//   |   岚溪工作室出品                               |
//   |                                              |
//   |   邮箱：...                                    |
//   |   主页：...                                    |
//   +----------------------------------------------+
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}

namespace qfroad {

inline constexpr const char* kSplashPictureFile = "qdtp.jpg";
inline constexpr const char* kStartFailedMessage = "在启动本软件时出错，请重新安装本软件。";

class frmqdct : public ui::Form {
public:
    explicit frmqdct(core::QfroadApp& app);

    ui::Image Image1{*this, "Image1"};  // the window's picture
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};  // the version
    ui::Label Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"};  // the contact mail
    ui::Label Label6{*this, "Label6"};  // the home page
    ui::Timer Timer1{*this, "Timer1"};

    void Form_Load();
    void Timer1_Timer();

private:
    core::QfroadApp& app_;
};

}  // namespace qfroad
