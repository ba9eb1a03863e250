// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The repeated measurements of one figure, and its summary line.
class Series {
 public:
  Series(std::string name, std::string unit) : name_(std::move(name)), unit_(std::move(unit)) {}

  void Add(double value) { values_.push_back(value); }
  const std::string& Name() const { return name_; }
  int Runs() const { return static_cast<int>(values_.size()); }
  double Median() const;
  // Nearest rank: the smallest value that at least 90 % of the runs reach.
  double P90() const;
  double Min() const;
  double Max() const;

  // "name median_us=… p90_us=… min_us=… max_us=… runs=…"
  std::string Line() const;

 private:
  std::vector<double> Sorted() const;
  std::string name_;
  std::string unit_;
  std::vector<double> values_;
};
