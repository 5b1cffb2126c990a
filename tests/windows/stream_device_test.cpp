// Which names a table may be streamed into on Windows: the null device and the
// console, as Windows reads their names.
#include "app/stream_device.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/row_name.h"

namespace kelvox {
namespace {

struct DeviceCase {
  std::string name;
  const wchar_t* path;
  bool stream;
};

class StreamDevice : public testing::TestWithParam<DeviceCase> {};

TEST_P(StreamDevice, IsTold) {
  EXPECT_EQ(TakesAStream(GetParam().path), GetParam().stream);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StreamDevice,
    testing::Values(DeviceCase{"Null", L"NUL", true}, DeviceCase{"NullLowerCase", L"nul", true},
                    DeviceCase{"NullInAFolder", L"C:\\tables\\NUL.csv", true},
                    DeviceCase{"NullWithTrailingDot", L"NUL.", true},
                    DeviceCase{"Console", L"CON", true},
                    DeviceCase{"SerialPort", L"COM1", false},
                    DeviceCase{"Printer", L"LPT1", false},
                    DeviceCase{"File", L"C:\\tables\\growth.csv", false},
                    DeviceCase{"NameStartingWithNul", L"NULL.csv", false},
                    DeviceCase{"Empty", L"", false}),
    RowName<DeviceCase>);

}  // namespace
}  // namespace kelvox
