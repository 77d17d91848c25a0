#pragma once
// The native file dialogs of the record book, behind one seam that GUI tests answer.
#include <functional>
#include <string>

class wxWindow;

enum class FileDialogKind { open, saveAs };

/// Asks for a .car file; the chosen path ("." + "car" added to a saved name without it), or empty when
/// the user cancels.
std::string AskCarFileName(FileDialogKind kind, wxWindow* parent, const std::string& strSuggestedTitle);

using FileDialogHandler =
    std::function<std::string(FileDialogKind kind, const std::string& strSuggestedTitle)>;
/// Tests install an answerer; an empty handler brings the native dialog back. Returns the previous one.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);
