#include "platform/Seams.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <unordered_set>
#include <utility>

namespace platform {

namespace {

// The installed handlers; an empty one means the built-in behaviour.
std::function<COleDateTime()>& ClockOverride() {
  static std::function<COleDateTime()> f;
  return f;
}
std::function<int()>& RandomOverride() {
  static std::function<int()> f;
  return f;
}
MessageHandler& MessageSeam() {
  static MessageHandler f;
  return f;
}
FatalHandler& FatalSeam() {
  static FatalHandler f;
  return f;
}
ShellOpenHandler& ShellOpenSeam() {
  static ShellOpenHandler f;
  return f;
}
BeepHandler& BeepSeam() {
  static BeepHandler f;
  return f;
}

// The faults told while message scopes are open.
struct ToldInScope {
  int depth = 0;
  std::unordered_set<std::string> faults;
};
ToldInScope& Told() {
  // Never destroyed: a document still open at exit closes (and may tell a fault) after the statics.
  static ToldInScope* const told = new ToldInScope;
  return *told;
}

// Like the C runtime, each thread has its own generator, seeded with 1 until srand is called.
thread_local unsigned int t_randomState = 1;

constexpr int kNoAssociation = 31;

}  // namespace

// ---- clock ----

COleDateTime Now() {
  if (auto clock = ClockOverride()) return clock();
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  if (!localtime_r(&now, &local)) return COleDateTime(0.0, COleDateTime::invalid);
  // A leap second (tm_sec 60) is not a valid part; it counts as the last second of its minute.
  return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      local.tm_sec > 59 ? 59 : local.tm_sec);
}

long long NowEpochSeconds() {
  if (!ClockOverride())
    return static_cast<long long>(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
  COleDateTime now = Now();
  if (now.GetYear() < 0) return 0;
  std::tm local{};
  local.tm_year = now.GetYear() - 1900;
  local.tm_mon = now.GetMonth() - 1;
  local.tm_mday = now.GetDay();
  local.tm_hour = now.GetHour();
  local.tm_min = now.GetMinute();
  local.tm_sec = now.GetSecond();
  local.tm_isdst = -1;
  return static_cast<long long>(std::mktime(&local));
}

void SetClockForTest(std::function<COleDateTime()> now) { ClockOverride() = std::move(now); }

// ---- random numbers ----

void SeedRandom(unsigned int seed) { t_randomState = seed; }

int Random() {
  if (auto next = RandomOverride()) return next();
  t_randomState = t_randomState * 214013u + 2531011u;
  return static_cast<int>((t_randomState >> 16) & 0x7FFF);
}

void SetRandomForTest(std::function<int()> next) { RandomOverride() = std::move(next); }

// ---- message boxes ----

int SafeAnswerOf(int buttons) {
  switch (buttons) {
    case MB_OVERWRITE_SAVEAS_CANCEL: return IDCANCEL;
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDYES;
    default: return IDOK;
  }
}

int HarmlessAnswerOf(int buttons) {
  switch (buttons) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_OVERWRITE_SAVEAS_CANCEL:
    case MB_SAVEAS_CANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    default: return IDOK;
  }
}

int MessageBox(std::string_view text, int buttons, int icon) {
  // A copy, so that a handler which replaces itself while it runs stays alive until it returns.
  if (MessageHandler handler = MessageSeam()) return handler(text, buttons, icon);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  return IDOK;
}

MessageHandler SetMessageHandler(MessageHandler handler) {
  return std::exchange(MessageSeam(), std::move(handler));
}

MessageScope::MessageScope() { ++Told().depth; }

MessageScope::~MessageScope() {
  ToldInScope& told = Told();
  if (--told.depth == 0) told.faults.clear();
}

bool TellFault(std::string_view key, std::string_view text) {
  ToldInScope& told = Told();
  if (told.depth > 0 && !told.faults.emplace(key).second) return false;
  MessageBox(text);
  return true;
}

void FatalError(std::string_view text) {
  if (FatalHandler handler = FatalSeam()) handler(text);
  throw FatalErrorException(std::string(text));
}

FatalHandler SetFatalHandler(FatalHandler handler) { return std::exchange(FatalSeam(), std::move(handler)); }

// ---- shell open ----

int ShellOpen(std::string_view target) {
  if (ShellOpenHandler handler = ShellOpenSeam()) return handler(target);
  return kNoAssociation;
}

ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler) {
  return std::exchange(ShellOpenSeam(), std::move(handler));
}

// ---- the stop sound ----

void Beep() {
  if (BeepHandler handler = BeepSeam()) handler();
}

BeepHandler SetBeepHandler(BeepHandler handler) { return std::exchange(BeepSeam(), std::move(handler)); }

}  // namespace platform
