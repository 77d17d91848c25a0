#pragma once
// Which window a message speaks for, to be centred over and transient for: the modal dialog in front
// (input reaches no other window while it runs), else the dialog whose event raised the message (a tool
// window's button), else the main window.
class wxEvent;
class wxWindow;

/// Notes, for its life, the dialog whose window the event being handled came from, if it came from one;
/// an event of another window leaves the dialog noted by the event around it.
class MessageRaiserNote {
 public:
  explicit MessageRaiserNote(const wxEvent& event);
  ~MessageRaiserNote();
  MessageRaiserNote(const MessageRaiserNote&) = delete;
  MessageRaiserNote& operator=(const MessageRaiserNote&) = delete;

 private:
  wxWindow* m_previous;
};

/// The window a message shown now speaks for; null where the program has no window (a second start) or
/// its main window is going.
wxWindow* MessageOwner();
