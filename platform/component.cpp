#include "platform/component.h"

#include <stdexcept>
#include <string_view>

#include "platform/component_error.h"
#include "platform/hash_index.h"
#include "platform/slot_list.h"

// The owned components in creation order, and the named ones by the hash of
// their lower-case key; each key is stored once, in its component's key_.
struct TComponent::Owned {
  SlotList<TComponent, &TComponent::indexInOwner_> list;
  HashIndex<TComponent> byKey;
};

namespace {

// FNV-1a: names are a few characters long, so a simple byte loop beats
// anything that needs set-up.
std::uint64_t KeyHash(std::string_view key) {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (const char c : key) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  }
  return hash;
}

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
      owner_->owned_->byKey.Erase(keyHash_, this);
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
  std::string key;
  LowerInto(name, key);
  const std::uint64_t hash = KeyHash(key);
  // The slots of the new and the old key are far apart in a large index:
  // start loading both now, so that the two waits overlap with each other
  // and with the check below.
  if (owner_ != nullptr) {
    const auto& byKey = owner_->OwnedList().byKey;
    byKey.Prefetch(hash);
    if (!key_.empty()) {
      byKey.Prefetch(keyHash_);
    }
  }
  if (!name.empty() && !IsIdentifier(name)) {
    throw EComponentError("'" + name + "' is not a valid component name");
  }
  if (owner_ != nullptr && key != key_) {
    auto& byKey = owner_->OwnedList().byKey;
    if (!key.empty() &&
        byKey.Find(hash, [&key](const TComponent& c) { return c.key_ == key; }) != nullptr) {
      throw EComponentError("A component named " + name + " already exists");
    }
    if (!key_.empty()) {
      byKey.Erase(keyHash_, this);
    }
    if (!key.empty()) {
      byKey.Insert(hash, this);
    }
  }
  key_ = std::move(key);
  keyHash_ = hash;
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
  return owned_->byKey.Find(KeyHash(key), [&key](const TComponent& c) { return c.key_ == key; });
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
