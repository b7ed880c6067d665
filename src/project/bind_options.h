// project/bind_options.h — binds the wizard manager, the display options window and the column
// dialog to their commands.
#pragma once

namespace core {
class QfroadApp;
}

namespace project {

void BindOptionWindows(core::QfroadApp& app);

}  // namespace project
