#pragma once
// The native file dialogs of the record book, behind one seam that GUI tests answer.
#include <functional>
#include <string>

#include "shell/FileDialogStart.h"

class wxWindow;

enum class FileDialogKind { open, saveAs };

/// Asks for a .car file, starting in start's folder with its name filled in; the chosen path ("."
/// + "car" added to a saved name without it), or empty when the user cancels.
std::string AskCarFileName(FileDialogKind kind, wxWindow* parent, const FileDialogStart& start);

using FileDialogHandler = std::function<std::string(FileDialogKind kind, const FileDialogStart& start)>;
/// Tests install an answerer; an empty handler brings the native dialog back. Returns the previous one.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);
