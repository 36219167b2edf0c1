// The held interface body: its line store and the choice of what it needs.
#include "interface_body.h"

#include <algorithm>
#include <set>

namespace quorin::detail {

void HeldLines::writeLine(std::string_view line) {
  text_.append(line);
  ends_.push_back(text_.size());
}

std::string_view HeldLines::line(int number) const {
  const std::size_t index = static_cast<std::size_t>(number);
  const std::size_t begin = number == 0 ? 0 : ends_[index - 1];
  return std::string_view(text_).substr(begin, ends_[index] - begin);
}

void HeldLines::truncate(int count) {
  if (count >= this->count()) return;
  ends_.resize(static_cast<std::size_t>(count));
  text_.resize(ends_.empty() ? 0 : ends_.back());
}

void InterfaceBody::clear() {
  holding = false;
  serial = 0;
  decided = false;
  blockOpen = false;
  blockBroken = false;
  dummies.clear();
  uses.clear();
  openBits.reset();
  statements.clear();
  lines.clear();
  implicitTyping.reset();
  trial.reset();
}

void chooseHeldStatements(std::span<HeldStatement> statements, std::span<const DummyUse> dummies,
                          bool implicitNone) {
  std::set<std::string> needed;      // names whose declarations the body needs
  std::set<std::string> blocks;      // COMMON blocks chosen
  std::set<std::string> interfaces;  // interfaces that chosen PROCEDURE declarations name

  const auto declaresAny = [](const HeldStatement& held, const auto& wanted) {
    return std::any_of(held.names.declared.begin(), held.names.declared.end(),
                       [&](const DeclaredEntity& entity) { return wanted(entity.name); });
  };
  const auto isDummy = [&](const std::string& name) {
    return std::any_of(dummies.begin(), dummies.end(),
                       [&](const DummyUse& dummy) { return dummy.name == name; });
  };
  const auto choose = [&](HeldStatement& held, bool forNeed) {
    held.chosen = true;
    const SpecificationNames& names = held.names;
    if (held.role == HeldRole::InterfaceBlock) return;  // a scope of its own
    if (held.role == HeldRole::ProcedureDeclaration) {
      interfaces.insert(names.used.begin(), names.used.end());
      return;
    }
    needed.insert(names.used.begin(), names.used.end());
    blocks.insert(names.commonBlocks.begin(), names.commonBlocks.end());
    // A constant or COMMON variable needed for a bound needs its own type;
    // so does every COMMON member, or the block would change its layout.
    if (!names.typed && !names.external && (forNeed || implicitNone))
      for (const DeclaredEntity& entity : names.declared) needed.insert(entity.name);
  };

  for (HeldStatement& held : statements) {
    const bool declaresDummy = declaresAny(held, isDummy);
    if (held.role == HeldRole::Kept ||
        (held.role != HeldRole::Candidate && declaresDummy))
      choose(held, false);
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (HeldStatement& held : statements) {
      if (held.chosen) continue;
      bool wanted = false;
      if (held.role == HeldRole::InterfaceBlock) {
        wanted = declaresAny(held, [&](const std::string& name) { return interfaces.count(name) > 0; });
      } else if (held.role == HeldRole::Candidate) {
        wanted = declaresAny(held, [&](const std::string& name) { return needed.count(name) > 0; }) ||
                 std::any_of(held.names.commonBlocks.begin(), held.names.commonBlocks.end(),
                             [&](const std::string& block) { return blocks.count(block) > 0; });
      }
      if (!wanted) continue;
      choose(held, true);
      changed = true;
    }
  }
}

namespace {

// Names the held statements declare; a kept bound naming any other name
// (no dummy either) may name what an included file declares.
bool includeMayBeNeeded(std::span<const HeldStatement> statements, std::span<const DummyUse> dummies) {
  std::set<std::string> declared;
  for (const DummyUse& dummy : dummies) declared.insert(dummy.name);
  for (const HeldStatement& held : statements)
    for (const DeclaredEntity& entity : held.names.declared) declared.insert(entity.name);
  return std::any_of(statements.begin(), statements.end(), [&](const HeldStatement& held) {
    const bool declaration = held.role == HeldRole::Kept || held.role == HeldRole::Candidate;
    return declaration && (held.chosen || held.written) &&
           std::any_of(held.names.used.begin(), held.names.used.end(),
                       [&](const std::string& name) { return declared.count(name) == 0; });
  });
}

// A conditional open at a point of the held body: the positions of its
// directive lines so far, and whether it holds anything the body writes now.
// Lines written already stand in the output at the body's #if: a
// conditional begun before it goes on, and one ended before it is written
// again whole when something chosen only now stands inside it.
struct OpenConditional {
  std::vector<std::size_t> lines;
  bool holdsNew = false;
};

void markHoldsNew(std::vector<OpenConditional>& open) {
  if (!open.empty()) open.back().holdsNew = true;
}

void keepUnwritten(std::span<HeldStatement> statements, const OpenConditional& conditional) {
  for (const std::size_t line : conditional.lines) statements[line].chosen = true;
}

// At an #endif: which lines of the innermost conditional the body writes.
void closeConditional(std::span<HeldStatement> statements, std::vector<OpenConditional>& open) {
  const OpenConditional closed = std::move(open.back());
  open.pop_back();
  const auto written = [&](std::size_t line) { return statements[line].written; };
  const bool allWritten = std::all_of(closed.lines.begin(), closed.lines.end(), written);
  const bool anyWritten = std::any_of(closed.lines.begin(), closed.lines.end(), written);
  if (allWritten && closed.holdsNew) {
    for (const std::size_t line : closed.lines) statements[line].written = false;
  }
  if (anyWritten && !allWritten) keepUnwritten(statements, closed);  // its #if is in the output
  if (closed.holdsNew) {
    keepUnwritten(statements, closed);
    markHoldsNew(open);
  }
}

}  // namespace

void chooseHeldDirectives(std::span<HeldStatement> statements, std::span<const DummyUse> dummies) {
  // Most bodies hold no include at all: then no name need be looked up.
  const auto isInclude = [](const HeldStatement& held) {
    return held.role == HeldRole::Include ||
           (held.role == HeldRole::Directive && held.directive == DirectiveKind::Include);
  };
  const bool anyInclude = std::any_of(statements.begin(), statements.end(), isInclude);
  const bool includeNeeded = anyInclude && includeMayBeNeeded(statements, dummies);
  std::vector<OpenConditional> open;
  for (std::size_t at = 0; at < statements.size(); ++at) {
    HeldStatement& held = statements[at];
    const ConditionalPart part =
        held.role == HeldRole::Directive ? conditionalPartOf(held.directive) : ConditionalPart::None;
    if (part == ConditionalPart::Open) {
      open.push_back(OpenConditional{{at}, false});
      continue;
    }
    if (part != ConditionalPart::None) {
      // One without its #if in the body is the preprocessor's to judge.
      if (open.empty()) {
        held.chosen = true;
        continue;
      }
      open.back().lines.push_back(at);
      if (part == ConditionalPart::Close) closeConditional(statements, open);
      continue;
    }
    if (held.role == HeldRole::Include) {
      held.chosen = includeNeeded;
    } else if (held.role == HeldRole::Directive) {
      held.chosen = held.directive == DirectiveKind::Definition ||
                    (held.directive == DirectiveKind::Include && includeNeeded);
    }
    if (held.chosen && !held.written) markHoldsNew(open);
  }
  // Conditionals still open go on after the body: all of them stay.
  for (const OpenConditional& unclosed : open) keepUnwritten(statements, unclosed);
}

}  // namespace quorin::detail
