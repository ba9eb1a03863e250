// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/series.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

// Derives each statistic from a freshly sorted copy, so the stored values keep their order of
// arrival. An empty series throws here, and so does its summary line.
std::vector<double> Series::Sorted() const {
  if (values_.empty()) {
    throw std::logic_error(name_ + ": no runs");
  }
  std::vector<double> sorted = values_;
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

double Series::Median() const {
  const std::vector<double> sorted = Sorted();
  const std::size_t n = sorted.size();
  // Five runs give sorted[2]; four give the mean of sorted[1] and sorted[2].
  return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

double Series::P90() const {
  const std::vector<double> sorted = Sorted();
  // The rank counts from 1: for 12 runs, 10.8 rounds up to 11, which is sorted[10].
  const auto rank = static_cast<std::size_t>(std::ceil(0.9 * static_cast<double>(sorted.size())));
  return sorted[std::max<std::size_t>(rank, 1) - 1];
}

double Series::Min() const {
  return Sorted().front();
}

double Series::Max() const {
  return Sorted().back();
}

std::string Series::Line() const {
  char line[256];
  const char* u = unit_.c_str();
  std::snprintf(line, sizeof line, "%s median_%s=%.1f p90_%s=%.1f min_%s=%.1f max_%s=%.1f runs=%d",
                name_.c_str(), u, Median(), u, P90(), u, Min(), u, Max(), Runs());
  return line;
}
