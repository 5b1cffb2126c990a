#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kelvox {

// Names a row of a parameterised table by its `name` field, so that CTest
// lists the case rather than its index.
template <typename Case>
std::string RowName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

}  // namespace kelvox
