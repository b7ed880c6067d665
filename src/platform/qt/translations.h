// platform/qt/translations.h — Qt's own texts (the buttons of message boxes, the print, page set-up,
// file, colour and font dialogs) in Chinese, as the rest of the program speaks. Every program's
// main() calls it once its QtApplication exists.
#pragma once

namespace qtui {

// Installs Qt's Chinese translation "qtbase_zh_CN" from the folder of Qt's translations; a second
// call does nothing. False when the translation is not there (Qt's texts then stay in English).
bool LoadQtTranslations();

}  // namespace qtui
