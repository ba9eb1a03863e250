// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TWinControl;

// A burst of changes to a container's children: BeginUpdate when it is
// made, EndUpdate when its scope ends, by a return or an exception alike.
class UpdateBurst {
 public:
  explicit UpdateBurst(TWinControl& container);
  ~UpdateBurst();
  UpdateBurst(const UpdateBurst&) = delete;
  UpdateBurst& operator=(const UpdateBurst&) = delete;

 private:
  TWinControl& container_;
};
