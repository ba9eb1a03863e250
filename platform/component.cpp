// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/component.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <absl/container/flat_hash_set.h>
#include <absl/hash/hash.h>

#include "platform/component_error.h"
#include "platform/slot_list.h"

namespace {

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsIdentifier(std::string_view name) {
  const auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return !name.empty() && letter(name[0]) &&
         std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || digit(c); });
}

// Equal with ASCII letter case ignored.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view NameOf(std::string_view name) {
  return name;
}

std::string_view NameOf(const TComponent* component) {
  return component->Name();
}

// Hash and equality of components by name, letter case ignored; a name
// looks a component up without one being made.
struct FoldedNameHash {
  using is_transparent = void;
  template <class Key>
  std::size_t operator()(const Key& key) const {
    // FNV-1a over the folded bytes.
    std::size_t hash = 14695981039346656037ULL;
    for (const char c : NameOf(key)) {
      hash = (hash ^ static_cast<unsigned char>(Lower(c))) * 1099511628211ULL;
    }
    return absl::HashOf(hash);
  }
};

struct FoldedNameEqual {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return SameName(NameOf(a), NameOf(b));
  }
};

}  // namespace

// The owned components in creation order, and the named ones by name. The
// set keeps its items in one array, so that naming a component allocates
// nothing.
struct TComponent::Owned {
  SlotList<TComponent, &TComponent::indexInOwner_> list;
  absl::flat_hash_set<TComponent*, FoldedNameHash, FoldedNameEqual> names;
};

TComponent::Owned& TComponent::OwnedList() {
  // Most components own nothing: the list is made on the first one.
  if (owned_ == nullptr) [[unlikely]] {
    owned_ = std::make_unique<Owned>();
  }
  return *owned_;
}

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
  if (owner_ != nullptr) {
    owner_->OwnedList().list.Add(this);
  }
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_ != nullptr) {
    if (!name_.empty()) {
      owner_->owned_->names.erase(this);
    }
    owner_->owned_->list.Remove(this);
  }
}

void TComponent::DestroyComponents() {
  // Each one leaves the list as it goes; the list drops trailing holes.
  while (owned_ != nullptr && !owned_->list.Empty()) {
    delete owned_->list.Last();
  }
}

bool TComponent::Rename(const std::string& name, bool raiseWhenTaken) {
  if (name == name_) {
    return true;
  }
  if (!name.empty() && !IsIdentifier(name)) {
    throw EComponentError("'" + name + "' is not a valid component name");
  }
  // A change of letter case only keeps the component's place in the index.
  auto* names = owner_ != nullptr && !SameName(name, name_) ? &owner_->OwnedList().names : nullptr;
  if (names != nullptr && !name_.empty()) {
    names->erase(this);
  }
  std::string oldName = std::exchange(name_, name);
  if (names != nullptr && !name_.empty() && !names->insert(this).second) {
    // Taken: back under the old name, as if nothing had been tried.
    name_ = std::move(oldName);
    if (!name_.empty()) {
      names->insert(this);
    }
    if (raiseWhenTaken) {
      throw EComponentError("A component named " + name + " already exists");
    }
    return false;
  }
  NameChanged(oldName);
  return true;
}

void TComponent::SetName(const std::string& name) {
  Rename(name, true);
}

bool TComponent::TrySetName(const std::string& name) {
  return Rename(name, false);
}

int TComponent::ComponentCount() const {
  return owned_ != nullptr ? owned_->list.Count() : 0;
}

TComponent* TComponent::Components(int index) const {
  if (owned_ == nullptr) {
    throw std::out_of_range("list index out of bounds");
  }
  return owned_->list.At(index);
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  if (name.empty() || owned_ == nullptr) {
    return nullptr;
  }
  const auto found = owned_->names.find(std::string_view(name));
  return found != owned_->names.end() ? *found : nullptr;
}

bool TComponent::Loading() const {
  for (const TComponent* c = this; c != nullptr; c = c->owner_) {
    if (c->loading_) {
      return true;
    }
  }
  return false;
}

void TComponent::BeginLoading() {
  loading_ = true;
}

void TComponent::EndLoading() {
  loading_ = false;
}

void TComponent::NameChanged(const std::string& oldName) {
  (void)oldName;
}
