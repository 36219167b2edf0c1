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
  decided = false;
  blockOpen = false;
  blockBroken = false;
  dummies.clear();
  uses.clear();
  statements.clear();
  lines.clear();
  implicitTyping = ImplicitTyping{};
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

}  // namespace quorin::detail
