// The name of a case of a table test: given as the last argument of INSTANTIATE_TEST_SUITE_P, it
// makes GoogleTest name each case by its `name` field. CTest's list also shows each case's value;
// a PrintTo(const CASE&, std::ostream*) beside the case struct that writes the same name keeps that
// stable and readable instead of a dump of its bytes (every table test here has one).
#pragma once

#include <gtest/gtest.h>

#include <string>

struct case_name {
  template <typename test_case>
  std::string operator()(const testing::TestParamInfo<test_case>& info) const {
    return std::string(info.param.name);
  }
};
