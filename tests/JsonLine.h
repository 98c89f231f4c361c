#pragma once
// Reads a line the automation driver printed as JSON, so tests check fields by name and value.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace LustraTest {

// Ordered, so a test can also see the order of the fields.
using Json = nlohmann::ordered_json;

// Parses `line` into `json`; a line that is not one JSON object fails with the line shown.
inline ::testing::AssertionResult ParseObject(const std::string& line, Json& json) {
    json = Json::parse(line, nullptr, false);
    if (json.is_object()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not a JSON object: " << line;
}

}  // namespace LustraTest
