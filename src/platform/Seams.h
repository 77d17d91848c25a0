#pragma once
// The points where the program meets the world (clock, random numbers, message boxes, the shell),
// each replaceable so that tests fix "now", the random sequence and the user's answers.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace platform {

// ---- clock ----
/// Local "now"; tests install a fixed time.
COleDateTime Now();
/// Seconds since the epoch (for seeding), consistent with Now().
long long NowEpochSeconds();
/// Installs a fixed "now" (or, with std::nullopt-like empty function, the real clock again).
void SetClockForTest(std::function<COleDateTime()> now);

// ---- random numbers: the C runtime's rand()/srand() sequence (0..32767) ----
void SeedRandom(unsigned int seed);
int Random();
/// Tests install their own sequence; an empty function restores the built-in generator.
void SetRandomForTest(std::function<int()> next);

// ---- message boxes ----
/// MB_OVERWRITE_SAVEAS_CANCEL: "上書きする" (IDYES), "名前を付けて保存" (IDNO) and "キャンセル" (IDCANCEL).
/// MB_SAVEAS_CANCEL: "名前を付けて保存" (IDOK) and "キャンセル" (IDCANCEL).
enum MessageButtons {
  MB_OK = 0,
  MB_OKCANCEL = 1,
  MB_YESNOCANCEL = 3,
  MB_YESNO = 4,
  MB_OVERWRITE_SAVEAS_CANCEL = 0x100,
  MB_SAVEAS_CANCEL = 0x101
};
enum MessageIcon {
  MB_ICONNONE = 0,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40
};
enum MessageResult { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

/// The answer a box of these buttons gives to Return: IDCANCEL for MB_OVERWRITE_SAVEAS_CANCEL (writing over
/// another program's file is never one key away), else the first button's (IDOK or IDYES).
int SafeAnswerOf(int buttons);
/// The answer that does nothing, for a box no one can answer: キャンセル where the box has it, else いいえ,
/// else OK.
int HarmlessAnswerOf(int buttons);

/// Shows a message the way the record book does and returns the button pressed.
int MessageBox(std::string_view text, int buttons = MB_OK, int icon = MB_ICONNONE);
using MessageHandler = std::function<int(std::string_view text, int buttons, int icon)>;
/// The GUI installs wxMessageBox; tests install a recorder. Returns the previous handler.
MessageHandler SetMessageHandler(MessageHandler handler);

// ---- one box per fault and user action ----
/// Opened by the shell around each user action (opening a file, an edit, a save). While one is open a
/// fault told through TellFault is shown once, whatever text and whichever object tells it. Other
/// messages (questions, input checks of a dialog that the action runs) are always shown. Scopes nest:
/// an inner one joins the outermost, whose end forgets what was told.
class MessageScope {
 public:
  MessageScope();
  ~MessageScope();
  MessageScope(const MessageScope&) = delete;
  MessageScope& operator=(const MessageScope&) = delete;
};
/// Shows text (OK button) unless the fault named by key was already told in the open scope; outside a
/// scope it always shows. True when it was shown.
bool TellFault(std::string_view key, std::string_view text);

/// Thrown by FatalError when the installed fatal handler returns (the test default).
class FatalErrorException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
/// An internal error the record book calls fatal: shows the text and ends the program (GUI), or
/// throws FatalErrorException (tests and any handler that returns).
[[noreturn]] void FatalError(std::string_view text);
using FatalHandler = std::function<void(std::string_view text)>;
FatalHandler SetFatalHandler(FatalHandler handler);

// ---- shell open ----
/// Opens a page, folder, picture or address with the desktop's default application.
/// Returns a value above 32 on success, else an error code below 32 (index into the error texts).
int ShellOpen(std::string_view target);
using ShellOpenHandler = std::function<int(std::string_view target)>;
ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler);

// ---- the stop sound ----
/// Sounds the warning beep (the GUI rings the display's bell; without a handler nothing sounds).
void Beep();
using BeepHandler = std::function<void()>;
BeepHandler SetBeepHandler(BeepHandler handler);

}  // namespace platform
