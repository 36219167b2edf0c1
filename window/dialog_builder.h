// Builds the controls of a dialog template as widgets, placed at their
// template positions converted through the dialog font.
#pragma once

#include "dialog_layout.h"

#include <QWidget>

#include <map>

namespace quorin::window {

/// Creates the template's controls as children of `client`, in template
/// order (which is also their tab order), sizes `client` to the template
/// and gives it the template's font. Returns the controls by id.
std::map<int, QWidget*> buildControls(QWidget* client, const DialogTemplate& dialog);

/// The control or command under `id`, or null when there is none.
template <typename Item>
Item* itemById(const std::map<int, Item*>& items, int id) {
  const auto found = items.find(id);
  return found == items.end() ? nullptr : found->second;
}

}  // namespace quorin::window
