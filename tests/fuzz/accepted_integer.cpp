// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/accepted_integer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

std::optional<int> AcceptedInteger(const std::string& text) {
  std::string_view rest = text;
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  bool negative = false;
  if (rest.starts_with('+') || rest.starts_with('-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  int base = 10;
  // "0x" before "x": a lone "0" stays decimal.
  for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (rest.starts_with(prefix)) {
      base = 16;
      rest.remove_prefix(prefix.size());
      break;
    }
  }
  const std::string_view digits = base == 10 ? "0123456789" : "0123456789abcdefABCDEF";
  if (rest.empty() || rest.find_first_not_of(digits) != std::string_view::npos) {
    return std::nullopt;
  }
  // Sixty-four bits hold any magnitude that is still in range, so an error
  // here is a number out of range.
  std::uint64_t magnitude = 0;
  const auto [stop, error] =
      std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
  if (error != std::errc() || magnitude > std::uint64_t{1} << 31) {
    return std::nullopt;
  }
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  if (value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}
