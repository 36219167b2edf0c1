// Builds the controls of a dialog template as widgets, placed at their
// template positions converted through the dialog font.
#pragma once

#include "dialog_layout.h"

#include <QWidget>

#include <map>

namespace quorin::window {

/// Creates the template's controls as children of `client`, in template
/// order (which is also their tab order), sized `client` to the template
/// and gave it the template's font. Returns the controls by id.
std::map<int, QWidget*> buildControls(QWidget* client, const DialogTemplate& dialog);

}  // namespace quorin::window
