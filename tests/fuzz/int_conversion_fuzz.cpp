// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through the integer conversion: the value the reference reads,
// or the conversion error quoting the text unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/convert_error.h"
#include "platform/int_conversion.h"
#include "tests/fuzz/accepted_integer.h"
#include "tests/fuzz/fuzz_check.h"

// Takes the reference's answer first, then lets StrToInt return or throw, and checks whichever
// happens against that answer. A mismatch in either branch ends the process through Fail.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<int> expected = AcceptedInteger(text);
  try {
    const int value = StrToInt(text);
    Require(expected.has_value(), "accepted text the reference refuses");
    if (value != *expected) {
      Fail("read " + std::to_string(value) + " instead of " + std::to_string(*expected));
    }
    // Only the value has to survive, not the spelling: "$10" reads as 16, and the round trip
    // starts from 16.
    Require(StrToInt(IntToStr(value)) == value, "the value does not survive IntToStr");
  } catch (const EConvertError& error) {
    if (expected) {
      Fail("refused text the reference reads as " + std::to_string(*expected));
    }
    // The text was built with its size, so a zero byte inside it is compared too.
    Require(error.Message() == "'" + text + "' is not a valid integer value",
            "the message does not quote the text unchanged");
  }
  return 0;
}
