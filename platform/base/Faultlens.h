#pragma once

#include <QString>

#include <string>

/// The error-text library: the texts of result codes in the client's language. Any thread may ask for a text.

/// Starts the library. It reads its texts from "<folder>/Language/Language_<code>/"; an empty folder means the
/// application folder. The language that was set before is loaded now.
bool FaultlensInit(const std::string& strFolder);
/// Forgets the loaded texts; from then on the texts come in English.
void FaultlensUninit();
/// The language of the texts, by its code ("en", "zh"). Until the library is started only the code is kept.
void FaultlensSetLanguage(const std::string& strCode);
/// The text of a result code in the set language, with its placeholders; empty for a code the library does not know.
QString FaultlensGetErrorText(int iCode);
