// core/save_question.h — the one question before a changed project is replaced (new, open, close,
// a file of the file tree): "本项目已改变，是否保存文件？" with Yes, No and Cancel.
#pragma once

#include <string_view>

namespace core {

class QfroadApp;

inline constexpr std::string_view kSaveModifiedQuestion = "本项目已改变，是否保存文件？";

// True when the caller may go on replacing the open project: it is unchanged (ProjectModified is
// not 1), or the user answered No, or answered Yes and the save completed. Cancel, and a save
// that was cancelled or failed, give false, so that no changes are lost on the way.
bool AskToSaveModifiedProject(QfroadApp& app);

}  // namespace core
