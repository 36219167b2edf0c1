// The converter dialog's window state without any widget: the three flags,
// which controls are enabled after each event, the key and cursor rules and
// the file list's keys. The dialog applies what these functions decide.
#pragma once

namespace quorin::window {

/// Flags shared by the dialog's handlers.
struct WindowFlags {
  bool listShowsHint = true;   ///< the list holds no chosen files (hint line, or emptied)
  bool runInProgress = false;  ///< a batch run is going on
  bool breakRequested = false; ///< Break was pressed and not yet answered
};

/// Enabled state of the controls that change. Everything not named here is
/// enabled; `runLocked` covers what a run locks besides the buttons: Open,
/// the destination folder, the options and dropping onto the list, so that
/// nothing a run reads can change under it.
struct ControlEnabling {
  bool start = false;
  bool breakButton = true;
  bool sourceFiles = true;
  bool clear = true;
  bool quit = true;
  bool runLocked = false;
};

enum class DialogEvent {
  Shown,
  FilesChosen,       ///< at least one file came from the Open dialog
  FilesDropped,      ///< at least one item was dropped onto the list
  Cleared,
  LastEntryDeleted,  ///< the Delete key removed the list's last entry
  RunStarts,
  RunEnds,
  BreakPressed,
};

/// The dialog's state after start-up.
struct DialogState {
  WindowFlags flags;
  ControlEnabling enabling;
};

/// Applies one event of the enabling table to the state.
void applyEvent(DialogState& state, DialogEvent event);

enum class KeyAction {
  Swallow,   ///< handled, nothing happens
  ListKey,   ///< handled by the file list's keys
  Pass,      ///< not handled: the focused control gets it
};

enum class ListKey { Up, Down, Delete, Other };

/// What a key press aimed at the dialog does. Key presses with Alt held are
/// system keys (menu access) and always pass.
KeyAction keyActionFor(const WindowFlags& flags, ListKey key, bool altHeld);

/// The file list after a list key: the entry to delete (or -1) and the entry
/// selected afterwards (or -1 for none).
struct ListKeyResult {
  int deleteIndex = -1;
  int selection = -1;
  bool becameEmpty = false;
};

/// Up, Down and Delete on a list of `count` entries with `selected` selected
/// (-1 for none).
ListKeyResult applyListKey(ListKey key, int count, int selected);

enum class CursorShape { Default, Arrow, Hand, ArrowWithHourglass };
enum class CursorTarget { BreakButton, SourceFilesButton, OtherClientArea };

/// The cursor over a part of the dialog.
CursorShape cursorFor(bool runInProgress, CursorTarget target, bool isWindows95);

}  // namespace quorin::window
