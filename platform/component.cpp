#include "platform/component.h"

#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "platform/component_error.h"
#include "platform/slot_list.h"

// The owned components in creation order, and their names by lower-case
// key. The keys are views of each component's own key_, so a key is stored
// once.
struct TComponent::Owned {
  SlotList<TComponent, &TComponent::indexInOwner_> list;
  using Index = std::unordered_map<std::string_view, TComponent*>;
  Index byKey;
};

namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsIdentifier(const std::string& name) {
  if (name.empty() || !(IsAsciiLetter(name[0]) || name[0] == '_')) {
    return false;
  }
  for (const char c : name) {
    if (!(IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_')) {
      return false;
    }
  }
  return true;
}

void LowerInto(const std::string& name, std::string& key) {
  key.resize(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    key[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
}

}  // namespace

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
  if (owner_ != nullptr) {
    owner_->OwnedList().list.Add(this);
  }
}

TComponent::Owned& TComponent::OwnedList() {
  // Most components own nothing: the list is made on the first one.
  if (owned_ == nullptr) {
    owned_ = std::make_unique<Owned>();
  }
  return *owned_;
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_ != nullptr) {
    if (!name_.empty()) {
      owner_->owned_->byKey.erase(key_);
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

void TComponent::SetName(const std::string& name) {
  if (name == name_) {
    return;
  }
  if (!name.empty() && !IsIdentifier(name)) {
    throw EComponentError("'" + name + "' is not a valid component name");
  }
  std::string key;
  LowerInto(name, key);
  if (owner_ != nullptr) {
    auto& byKey = owner_->OwnedList().byKey;
    if (!key.empty()) {
      const auto found = byKey.find(key);
      if (found != byKey.end() && found->second != this) {
        throw EComponentError("A component named " + name + " already exists");
      }
    }
    if (key != key_) {
      // Re-key the index node in place rather than allocate a new one.
      auto node = name_.empty() ? Owned::Index::node_type() : byKey.extract(key_);
      key_ = std::move(key);
      if (!key_.empty()) {
        if (node.empty()) {
          byKey.emplace(key_, this);
        } else {
          node.key() = key_;
          byKey.insert(std::move(node));
        }
      }
    }
  } else {
    key_ = std::move(key);
  }
  std::string oldName = std::move(name_);
  name_ = name;
  NameChanged(oldName);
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
  std::string key;
  LowerInto(name, key);
  const auto found = owned_->byKey.find(key);
  return found == owned_->byKey.end() ? nullptr : found->second;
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
