// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

class TObject;

// The handler of an event, called with the sender. It is held in place, and
// must be a small callable that is trivially copyable: a lambda capturing a
// few pointers or references, as handlers do. Setting, copying and dropping
// one then copies bytes and calls nothing, however many controls are made
// with a handler each.
class TNotifyEvent {
 public:
  TNotifyEvent() = default;
  TNotifyEvent(std::nullptr_t) {}

  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TNotifyEvent> &&
                                              std::is_invocable_v<const F&, TObject*>>>
  TNotifyEvent(const F& handler) : call_(&Call<F>) {
    static_assert(sizeof(F) <= kRoom && alignof(F) <= alignof(void*),
                  "a handler holds no more than a few pointers or references");
    static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                  "a handler holds only pointers, references and plain values");
    ::new (static_cast<void*>(room_)) F(handler);
  }

  explicit operator bool() const { return call_ != nullptr; }
  void operator()(TObject* sender) const { call_(room_, sender); }

 private:
  // Room for an object and a pointer to a member function.
  static constexpr std::size_t kRoom = 3 * sizeof(void*);

  template <class F>
  static void Call(const unsigned char* room, TObject* sender) {
    // The room holds an F made there by placement new.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    (*std::launder(reinterpret_cast<const F*>(room)))(sender);
  }

  alignas(void*) unsigned char room_[kRoom] = {};
  void (*call_)(const unsigned char*, TObject*) = nullptr;
};
