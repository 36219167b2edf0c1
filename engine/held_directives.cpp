// Directives in held interface bodies: while a subprogram's body is held in
// interface-only mode, its directive lines are held with its statements, so
// that the body keeps the conditionals around its declarations in their
// places; the END chooses which of them the body needs. An END inside a
// conditional writes the body there, and each later branch of that
// conditional goes on from the body held at its #if.
#include <algorithm>

#include "converter.h"

namespace quorin::detail {

bool Converter::holdDirectiveLine(const WaitingLine& line) {
  InterfaceBody& body = interfaceBody;
  if (line.role == WaitingLine::Role::DirectiveContinuation) {
    if (!heldConditionals.lastDirectiveHeld || !body.holding || body.statements.empty()) return false;
    body.lines.writeLine(line.text);
    body.statements.back().endLine = body.lines.count();
    return true;
  }
  heldConditionals.lastDirectiveHeld = body.holding && !unit.errorMode;
  if (!heldConditionals.lastDirectiveHeld) return false;
  if (body.blockOpen) {
    // Inside an INTERFACE block: part of the block, kept or left out with it.
    body.lines.writeLine(line.text);
    body.statements.back().endLine = body.lines.count();
    return true;
  }
  HeldStatement held;
  held.role = HeldRole::Directive;
  held.directive = line.kind;
  held.firstLine = body.lines.count();
  body.lines.writeLine(line.text);
  held.endLine = body.lines.count();
  body.statements.push_back(std::move(held));
  return true;
}

void Converter::noteWrittenInBranches(const InterfaceBody& body) {
  for (HeldConditional& conditional : heldConditionals.open) {
    if (conditional.bodySerial != body.serial || !conditional.atOpen) continue;
    std::vector<HeldStatement>& atOpen = conditional.atOpen->statements;
    const std::size_t common = std::min(atOpen.size(), body.statements.size());
    for (std::size_t at = 0; at < common; ++at) {
      const HeldStatement& held = body.statements[at];
      if (atOpen[at].role == held.role && atOpen[at].firstLine == held.firstLine)
        atOpen[at].written = held.written;
    }
  }
}

void Converter::writeBodyBeforeBranchEnds(const WaitingLine& line) {
  if (line.role != WaitingLine::Role::Directive || !interfaceBody.holding) return;
  const ConditionalPart part = conditionalPartOf(line.kind);
  if (part != ConditionalPart::Alternative && part != ConditionalPart::Close) return;
  const std::vector<HeldConditional>& open = heldConditionals.open;
  if (!open.empty() && open.back().bodySerial == interfaceBody.serial) return;
  // The body's header stands in the branch that ends here, or the
  // conditional opened before it: the body cannot reach past the branch, so
  // it ends with what it holds.
  writeInterfaceBody();
}

void Converter::followHeldConditional(const WaitingLine& line) {
  if (line.role != WaitingLine::Role::Directive) return;
  InterfaceBody& body = interfaceBody;
  std::vector<HeldConditional>& open = heldConditionals.open;
  // The innermost conditional opened while a body was held.
  const bool holdsBody = !open.empty() && open.back().bodySerial != 0 && open.back().tracked;
  switch (conditionalPartOf(line.kind)) {
    case ConditionalPart::Open: {
      HeldConditional conditional;
      conditional.tracked = static_cast<int>(open.size()) < ConditionalNesting::kTrackedDepth;
      if (body.holding) {
        conditional.bodySerial = body.serial;
        conditional.decidedAtOpen = body.decided;
        if (conditional.tracked) conditional.atOpen = body;
      }
      open.push_back(std::move(conditional));
      break;
    }
    case ConditionalPart::Alternative: {
      if (!holdsBody) break;
      HeldConditional& conditional = open.back();
      if (body.holding && body.serial == conditional.bodySerial) {
        // Each branch reads its own specification part up to its own first
        // executable statement.
        conditional.decidedInABranch = conditional.decidedInABranch || body.decided;
        body.decided = conditional.decidedAtOpen;
      } else if (!body.holding && conditional.atOpen) {
        // The branch before wrote the body at its END; this one goes on
        // from the body at the #if, some of whose lines are in the output.
        body = *conditional.atOpen;
      }
      break;
    }
    case ConditionalPart::Close:
      if (open.empty()) break;
      if (holdsBody && body.holding && body.serial == open.back().bodySerial)
        body.decided = body.decided || open.back().decidedInABranch;
      open.pop_back();
      // The unit goes on as the first branch left it. When that branch
      // closed it, a body taken up again by a later branch that lacks its
      // END belongs to no unit any more: what it holds is written here,
      // the #endif with it, so that the conditionals stay whole.
      if (body.holding && !unit.hasInterfaceBody()) writeInterfaceBody();
      // When that branch fell into error mode, such a body is copied as
      // error mode copies the rest of the unit.
      if (unit.errorMode) releaseInterfaceBody();
      break;
    case ConditionalPart::None:
      break;
  }
}

}  // namespace quorin::detail
