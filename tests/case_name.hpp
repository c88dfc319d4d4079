// The name of a case of a table test: given as the last argument of INSTANTIATE_TEST_SUITE_P, it
// makes GoogleTest (and CTest's list) name each case by its `name` field instead of its bytes.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct case_name {
  template <typename test_case>
  std::string operator()(const testing::TestParamInfo<test_case>& info) const {
    return std::string(info.param.name);
  }
};
