#include "platform/component.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "platform/component_error.h"
#include "platform/hash_index.h"
#include "platform/slot_list.h"

// The owned components in creation order, and the named ones by the hash of
// their name in lower case.
struct TComponent::Owned {
  SlotList<TComponent, &TComponent::indexInOwner_> list;
  HashIndex<TComponent, &TComponent::indexRef_> byKey;
};

namespace {

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// For every byte: the letter in lower case, a digit or '_' as it is, or 0
// for what can't be in a name.
constexpr std::array<char, 256> kNameChars = [] {
  std::array<char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
      table[c] = static_cast<char>(c);
    } else if (c >= 'A' && c <= 'Z') {
      table[c] = static_cast<char>(c - 'A' + 'a');
    }
  }
  return table;
}();

struct NameKey {
  std::uint64_t hash;
  bool identifier;
};

constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// The high bit of each byte of `word` that lies in [low, high]; the bytes
// must be below 0x80, so that no sum carries into the next byte.
std::uint64_t Between(std::uint64_t word, unsigned low, unsigned high) {
  const std::uint64_t atLeastLow = word + kEveryByte * (0x80 - low);
  const std::uint64_t aboveHigh = word + kEveryByte * (0x7F - high);
  return atLeastLow & ~aboveHigh & kHighBits;
}

// A name of one to eight bytes as one word, first byte lowest, the rest
// zero: two loads that may overlap.
std::uint64_t WordOf(std::string_view name) {
  const std::size_t n = name.size();
  if (n >= 4) {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::memcpy(&first, name.data(), 4);
    std::memcpy(&last, name.data() + n - 4, 4);
    return first | (std::uint64_t{last} << (8 * (n - 4)));
  }
  const auto byte = [&name](std::size_t i) {
    return std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
  };
  return byte(0) | byte(n / 2) | byte(n - 1);
}

// KeyOf for a name of one to eight bytes, all of them tested at once.
// Setting 0x20 in every byte puts a letter in lower case and leaves digits
// and '_' distinct: as good as folding, for an identifier.
NameKey ShortKeyOf(std::string_view name) {
  const std::uint64_t word = WordOf(name);
  const std::uint64_t lowered = word | (kHighBits >> 2);
  const std::uint64_t hash = lowered * 0x9E3779B97F4A7C15ull;
  if ((word & kHighBits) != 0) {
    return {hash, false};
  }
  const std::uint64_t digits = Between(word, '0', '9');
  const std::uint64_t valid = Between(lowered, 'a', 'z') | digits | Between(word, '_', '_');
  const std::uint64_t used = kHighBits >> (64 - 8 * name.size());
  return {hash, (valid & used) == used && (digits & 0x80) == 0};
}

// The hash of the name in lower case, and whether it is an identifier. Most
// names fit in a word; a longer one takes the FNV-1a hash of its folded
// bytes, in one byte loop. The two hashes differ, but never for names of
// the same length.
NameKey KeyOf(std::string_view name) {
  if (!name.empty() && name.size() <= 8) {
    return ShortKeyOf(name);
  }
  std::uint64_t hash = 0xCBF29CE484222325ull;
  bool identifier = !name.empty() && !(name[0] >= '0' && name[0] <= '9');
  for (const char c : name) {
    const char folded = kNameChars[static_cast<unsigned char>(c)];
    identifier &= folded != 0;
    // Only a name that is no identifier has bytes the table drops, and
    // such a name is never looked for in an index of identifiers.
    hash = (hash ^ static_cast<unsigned char>(folded)) * 0x100000001B3ull;
  }
  return {hash, identifier};
}

// Equal with ASCII letter case ignored.
bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) {
      return false;
    }
  }
  return true;
}

// Matches the component whose name is `name`, letter case ignored.
auto NamedAs(const std::string& name) {
  return [&name](const TComponent& c) { return SameKey(c.Name(), name); };
}

}  // namespace

// Inline, as only this file calls it: every button made and named asks
// its owner for the list.
inline TComponent::Owned& TComponent::OwnedList() {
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
      owner_->owned_->byKey.Erase(this);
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
  const NameKey key = KeyOf(name);
  auto* byKey = owner_ != nullptr ? &owner_->OwnedList().byKey : nullptr;
  if (!name.empty() && !key.identifier) {
    throw EComponentError("'" + name + "' is not a valid component name");
  }
  if (byKey != nullptr && !SameKey(name, name_)) {
    // A name that is taken is refused before anything changes.
    const auto named = NamedAs(name);
    const TComponent* taken = nullptr;
    if (name.empty()) {
      byKey->Erase(this);
    } else if (name_.empty()) {
      taken = byKey->Insert(key.hash, this, named);
    } else {
      taken = byKey->Move(key.hash, this, named);
    }
    if (taken != nullptr) {
      if (raiseWhenTaken) {
        throw EComponentError("A component named " + name + " already exists");
      }
      return false;
    }
  }
  // A new component has no old name to keep.
  std::string oldName = name_.empty() ? std::string() : std::move(name_);
  name_ = name;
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
  return owned_->byKey.Find(KeyOf(name).hash, NamedAs(name));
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
