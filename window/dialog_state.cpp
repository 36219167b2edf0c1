/*
 * Turns dialog events, key presses and pointer positions into plain decisions for the dialog to
 * carry out. applyEvent changes the caller's state in place, while the key and cursor functions
 * compute their results from their arguments alone. A run is bracketed by RunStarts and RunEnds,
 * which both go through setRunning, so that what the start locks the end releases.
 */
#include "dialog_state.h"

namespace quorin::window {

namespace {

// A run disables the buttons that would change the list or end the program
// and locks what it reads, leaving Break to stop it; its end undoes that.
void setRunning(DialogState& state, bool running) {
  state.flags.runInProgress = running;
  ControlEnabling& enabling = state.enabling;
  enabling.sourceFiles = enabling.clear = enabling.quit = !running;
  enabling.breakButton = running;
  enabling.runLocked = running;
}

}  // namespace

void applyEvent(DialogState& state, DialogEvent event) {
  WindowFlags& flags = state.flags;
  ControlEnabling& enabling = state.enabling;
  switch (event) {
    case DialogEvent::Shown:
      state = DialogState{};
      break;
    case DialogEvent::FilesChosen:
    case DialogEvent::FilesDropped:
      enabling.start = true;
      flags.listShowsHint = false;
      flags.breakRequested = false;
      break;
    case DialogEvent::Cleared:
      enabling.start = false;
      break;
    case DialogEvent::LastEntryDeleted:
      enabling.start = false;
      flags.listShowsHint = true;
      break;
    case DialogEvent::RunStarts:
      enabling.start = false;
      setRunning(state, true);
      break;
    case DialogEvent::RunEnds:
      // Start stays disabled until files are chosen or dropped again.
      flags.breakRequested = false;
      setRunning(state, false);
      break;
    case DialogEvent::BreakPressed:
      flags.breakRequested = true;
      break;
  }
}

KeyAction keyActionFor(const WindowFlags& flags, ListKey key, bool altHeld) {
  if (altHeld) return KeyAction::Pass;
  // Alt was tested first, so system keys pass even during a run. After that the hint or a run
  // swallows every key, including those the list has no use for.
  if (flags.listShowsHint || flags.runInProgress) return KeyAction::Swallow;
  return key == ListKey::Other ? KeyAction::Pass : KeyAction::ListKey;
}

ListKeyResult applyListKey(ListKey key, int count, int selected) {
  ListKeyResult result;
  result.selection = selected;
  switch (key) {
    case ListKey::Up:
      if (selected > 0) result.selection = selected - 1;
      break;
    case ListKey::Down:
      // With nothing selected, Down starts at entry 0; on an empty list the selection stays -1.
      if (selected < 0) {
        if (count > 0) result.selection = 0;
      } else if (selected < count - 1) {
        result.selection = selected + 1;
      }
      break;
    case ListKey::Delete:
      if (selected < 0 || selected >= count) break;
      result.deleteIndex = selected;
      if (count == 1) {
        result.selection = -1;
        result.becameEmpty = true;
      } else {
        // The index is kept, so the entry that moves up becomes selected; only the last one steps
        // back. With 3 entries, deleting 1 leaves 1 selected and deleting 2 selects 1.
        result.selection = selected == count - 1 ? selected - 1 : selected;
      }
      break;
    case ListKey::Other:
      break;
  }
  return result;
}

CursorShape cursorFor(bool runInProgress, CursorTarget target, bool isWindows95) {
  if (runInProgress) {
    if (target == CursorTarget::BreakButton) return isWindows95 ? CursorShape::Arrow : CursorShape::Hand;
    return CursorShape::ArrowWithHourglass;
  }
  if (target == CursorTarget::SourceFilesButton && !isWindows95) return CursorShape::Hand;
  return CursorShape::Default;
}

}  // namespace quorin::window
