// Builds the controls of a dialog template as widgets, placed at their
// template positions converted through the dialog font.
#pragma once

#include "dialog_layout.h"

#include <QWidget>

#include <map>

namespace quorin::window {

/// Creates the template's controls as children of `client`, in template
/// order (which is also their tab order), gives `client` the template's
/// font and places them (placeControls). Returns the controls by id.
std::map<int, QWidget*> buildControls(QWidget* client, const DialogTemplate& dialog);

/// Places the controls at their template positions and sizes `client` to
/// the template, in units measured from `client`'s font. Where a control's
/// text needs more room than its template gives it in its own font, the
/// units grow (the whole dialog with them) until every text fits. Returns
/// the units used.
DialogUnits placeControls(QWidget* client, const DialogTemplate& dialog, const std::map<int, QWidget*>& controls);

/// Whether a control shows its whole text in `area`.
bool textFits(const QWidget* control, QSize area);

/// The control or command under `id`, or null when there is none.
template <typename Item>
Item* itemById(const std::map<int, Item*>& items, int id) {
  const auto found = items.find(id);
  return found == items.end() ? nullptr : found->second;
}

}  // namespace quorin::window
