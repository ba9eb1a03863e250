// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A key that only `T` can make: a public call that takes one can be made
// by `T`'s own code alone, without making `T` a friend of the whole class
// (LibGUI's Badge).
template <class T>
class Passkey {
  friend T;
  Passkey() = default;
};
