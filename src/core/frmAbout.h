// core/frmAbout.h — the about box "关于青枫公路造价": version, the date and time it opened, the
// maker's notices and a close button, over a background picture. Enter and Esc close it wherever
// the focus is. No Qt.
//
//   +------------------------------------------------------------+
//   | picture | 版本：V1.5.0                                        |
//   |         | 岚溪工作室出品              版权所有，保留一切权利    |
//   |         | 主页：...                   2024/5/18,9:30:00         |
//   |         |                                                      |
//   |---------------------------------------------------------------|  etched line
//   |                                                     [ 关闭 ]  |
//   +------------------------------------------------------------+
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace core {

class QfroadApp;

// The background picture in the program folder.
inline constexpr const char* kAboutPictureFile = "about.jpg";

class frmAbout : public ui::Form {
public:
    explicit frmAbout(QfroadApp& app);

    ui::Image Image1{*this, "Image1"};  // the background picture
    ui::Label Label2{*this, "Label2"};  // version
    ui::Label Label3{*this, "Label3"};  // maker
    ui::Label Label4{*this, "Label4"};  // rights
    ui::Label Label5{*this, "Label5"};  // home page
    ui::Label Label7{*this, "Label7"};  // date and time of the opening
    ui::PictureBox Line1{*this, "Line1"};  // the etched separator: a grey line ...
    ui::PictureBox Line2{*this, "Line2"};  // ... over a white one
    ui::CommandButton Command1{*this, "Command1"};

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Command1_Click();

private:
    QfroadApp& app_;
};

}  // namespace core
