// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/object.h"

// A component has an owner, which destroys it, and a name that is unique
// among its owner's components, letter case ignored.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  // Destroys every owned component, newest first, then leaves the owner.
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }

  const std::string& Name() const { return name_; }
  // Raises EComponentError when the name is not empty and not an identifier
  // ("'%s' is not a valid component name"), or when another component of the
  // same owner has it ("A component named %s already exists").
  void SetName(const std::string& name);
  // SetName for a name that may be taken: then false, and nothing changes.
  // Still raises for a name that is not an identifier.
  bool TrySetName(const std::string& name);

  int ComponentCount() const;
  TComponent* Components(int index) const;
  // The owned component of that name, letter case ignored, or nullptr.
  TComponent* FindComponent(const std::string& name) const;

  // True while this component or an owner of it is loading a stored layout:
  // no event fires then.
  bool Loading() const;
  void BeginLoading();
  void EndLoading();

 protected:
  // Called after a rename, with the name it had before.
  virtual void NameChanged(const std::string& oldName);
  // Destroys every owned component now, newest first. A class whose parts
  // its components still use while they go calls it in its own destructor.
  void DestroyComponents();

 private:
  struct Owned;
  Owned& OwnedList();
  bool Rename(const std::string& name, bool raiseWhenTaken);
  TComponent* owner_;
  std::string name_;
  std::uint32_t indexInOwner_ = 0;
  bool loading_ = false;
  std::unique_ptr<Owned> owned_;
};
