#include "plugins/exporter/welder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "tests/plugins/exporter/linear_welder.h"

namespace exporter {
namespace {

using Limits = std::numeric_limits<float>;
constexpr float kInfinity = Limits::infinity();
constexpr float kNan = Limits::quiet_NaN();

class WelderAtThreshold : public testing::TestWithParam<float> {
 protected:
  float Pick(const std::vector<float>& values) { return values[random_() % values.size()]; }

  // Now and then a value that keeps two vertices apart, or looks as if it would.
  float Attribute() { return random_() % 16 != 0 ? 0 : Pick({-0.0F, -0.0F, 1, kInfinity, kNan}); }

  void ExpectSameAsPlainSearch(const std::vector<float>& coordinates) {
    Welder welder(GetParam());
    LinearWelder plain(GetParam());
    for (int i = 0; i < 600; ++i) {
      const Vertex vertex{{Pick(coordinates), Pick(coordinates), Pick(coordinates)},
                          {Attribute(), 0, Attribute()},
                          {0, Attribute()},
                          {0, 0, Attribute()}};
      ASSERT_EQ(welder.AddWeldedVertex(vertex), plain.AddWeldedVertex(vertex)) << "corner " << i;
    }
  }

 private:
  std::mt19937 random_;
};

// Steps of one threshold and their neighbouring floats, so that matches are decided by rounding
// and lie across cell borders; from near the origin out to where floats are sparser than cells.
TEST_P(WelderAtThreshold, AgreesWithPlainSearchAtTheEdgeOfReach) {
  const float step = GetParam() > 0 && std::isfinite(GetParam()) ? GetParam() : 1;
  for (const float start : {-3.0F, 0.5F, 1000.0F, -4e6F, 1.6e7F, 3e15F, -1e30F}) {
    std::vector<float> coordinates;
    for (const float steps : {0.0F, 1.0F, 2.0F, 3.0F, 4.0F}) {
      const float x = (start + steps) * step;
      coordinates.insert(coordinates.end(),
                         {x, std::nextafter(x, kInfinity), std::nextafter(x, -kInfinity)});
    }
    SCOPED_TRACE(start);
    ExpectSameAsPlainSearch(coordinates);
  }
}

TEST_P(WelderAtThreshold, AgreesWithPlainSearchOnExtremeCoordinates) {
  ExpectSameAsPlainSearch({0, -0.0F, Limits::denorm_min(), -Limits::denorm_min(), 1, Limits::max(),
                           -Limits::max(), kInfinity, -kInfinity, kNan});
}

INSTANTIATE_TEST_SUITE_P(, WelderAtThreshold,
                         testing::Values(0.1F, 1.0F, 0.0F, -0.0F, -1.0F, Limits::denorm_min(),
                                         1e-20F, 1e30F, Limits::max(), kInfinity, kNan));

// A search that looks at every earlier vertex would run into the test's time limit here.
TEST(Welder, StaysFastOnCrowds) {
  struct Crowd {
    const char* name;
    float threshold;
    std::function<void(Vertex&, float)> vary;
  };
  const std::vector<Crowd> crowds{
      {"one spot, many normals", 0.1F, [](Vertex& v, float i) { v.normal.y = i; }},
      {"tiny mesh", 0, [](Vertex& v, float i) { v.position.x = i * 1e-30F; }},
      {"far mesh", 0.1F, [](Vertex& v, float i) { v.position.z = i * 1e30F; }},
      {"no normal is a number", 0.1F, [](Vertex& v, float) { v.normal.x = kNan; }},
      {"nothing welds", -1, [](Vertex&, float) {}}};

  for (const Crowd& crowd : crowds) {
    Welder welder(crowd.threshold);
    for (std::size_t i = 0; i < 300'000; ++i) {
      Vertex vertex;
      crowd.vary(vertex, static_cast<float>(i));
      ASSERT_EQ(welder.AddWeldedVertex(vertex), i) << crowd.name;
    }
  }
}

}  // namespace
}  // namespace exporter
