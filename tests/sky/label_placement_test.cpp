#include "sky/label_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace aimchart::sky {
namespace {

PlacementArea areaOf(Box bounds) {
  PlacementArea area;
  area.bounds = bounds;
  area.markRadius = 3;
  area.gap = 5;
  area.spacing = 2;
  return area;
}

// The boxes grown by half the spacing do not overlap: every two labels stand
// at least the spacing apart.
void expectApart(const std::vector<PlacedLabel>& labels, double spacing) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const Box& a = labels[i].box;
      const Box& b = labels[j].box;
      const Box grownA{a.x - spacing / 2 + 1e-9, a.y - spacing / 2 + 1e-9, a.width + spacing - 2e-9,
                       a.height + spacing - 2e-9};
      const Box grownB{b.x - spacing / 2, b.y - spacing / 2, b.width + spacing, b.height + spacing};
      EXPECT_FALSE(boxesOverlap(grownA, grownB)) << "labels " << i << " and " << j;
    }
  }
}

TEST(BoxesOverlap, SharingAnEdgeIsNotOverlapping) {
  const Box a{0, 0, 10, 10};
  struct Case {
    Box other;
    bool overlaps;
  } cases[] = {
      {{10, 0, 5, 5}, false},   {{0, 10, 5, 5}, false}, {{-5, -5, 5, 5}, false},
      {{9.9, 9.9, 5, 5}, true}, {{2, 2, 1, 1}, true},   {{-5, 4, 30, 1}, true},
      {{11, 0, 5, 5}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(boxesOverlap(a, c.other), c.overlaps) << c.other.x << "," << c.other.y;
    EXPECT_EQ(boxesOverlap(c.other, a), c.overlaps);
  }
}

TEST(SegmentCrossesBox, ThroughCornerInsideAndPast) {
  const Box box{10, 10, 10, 10};
  struct Case {
    Segment segment;
    bool crosses;
  } cases[] = {
      {{0, 15, 30, 15}, true},                              // straight through
      {{12, 12, 14, 14}, true},                             // wholly inside
      {{0, 0, 9, 9}, false},                                // stops short
      {{0, 25, 25, 0}, true},                               // diagonal over a corner region
      {{0, 30, 30, 21}, false},                             // passes below
      {{15, 0, 15, 9.99}, false}, {{15, 0, 15, 10}, true},  // touches the top edge
  };
  for (const Case& c : cases) {
    EXPECT_EQ(segmentCrossesBox(c.segment, box), c.crosses)
        << c.segment.x1 << "," << c.segment.y1 << " to " << c.segment.x2 << "," << c.segment.y2;
  }
}

TEST(PlaceLabels, ALoneLabelSitsRightAboveItsMarkWithoutALeader) {
  const PlacementArea area = areaOf({0, 0, 400, 300});
  const std::vector<PlacedLabel> labels = placeLabels({{200, 150, 60, 12}}, area);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_FALSE(labels[0].leader);
  EXPECT_DOUBLE_EQ(labels[0].box.x, 170);
  EXPECT_DOUBLE_EQ(labels[0].box.bottom(), 145);
}

TEST(PlaceLabels, AtTheTopEdgeTheLabelGoesBelow) {
  const PlacementArea area = areaOf({0, 0, 400, 300});
  const std::vector<PlacedLabel> labels = placeLabels({{200, 8, 60, 12}}, area);
  EXPECT_FALSE(labels[0].leader);
  EXPECT_DOUBLE_EQ(labels[0].box.y, 13);
}

TEST(PlaceLabels, KeepsOffALineWhereThereIsRoom) {
  PlacementArea area = areaOf({0, 0, 400, 300});
  // A line through the places above and below the mark.
  area.lines = {{200, 0, 200, 300}};
  const std::vector<PlacedLabel> labels = placeLabels({{200, 150, 60, 12}}, area);
  EXPECT_FALSE(segmentCrossesBox(area.lines[0], labels[0].box));
  EXPECT_FALSE(labels[0].leader);  // beside it, to the right or the left
  EXPECT_NEAR(labels[0].box.y + 6, 150, 1e-9);
}

TEST(PlaceLabels, LabelsOfOneSpotMoveAsideWithLeaders) {
  const PlacementArea area = areaOf({0, 0, 400, 300});
  const std::vector<LabelRequest> requests(5, LabelRequest{200, 150, 60, 12});
  const std::vector<PlacedLabel> labels = placeLabels(requests, area);
  expectApart(labels, area.spacing);
  const auto leaders = std::count_if(labels.begin(), labels.end(),
                                     [](const PlacedLabel& label) { return label.leader; });
  // Beside the mark there is room for a few, never for all five.
  EXPECT_GE(leaders, 1);
  EXPECT_LE(leaders, 3);
  EXPECT_FALSE(labels[0].leader);
}

TEST(PlaceLabels, NoLabelCoversAMark) {
  const PlacementArea area = areaOf({0, 0, 300, 200});
  std::vector<LabelRequest> requests;
  for (int i = 0; i < 20; ++i) requests.push_back({100.0 + 5 * i, 100.0 - 2 * i, 50, 10});
  const std::vector<PlacedLabel> labels = placeLabels(requests, area);
  expectApart(labels, area.spacing);
  for (const PlacedLabel& label : labels) {
    for (const LabelRequest& request : requests) {
      const Box mark{request.anchorX - 3, request.anchorY - 3, 6, 6};
      EXPECT_FALSE(boxesOverlap(label.box, mark));
    }
  }
}

TEST(PlaceLabels, WhenTheBoundsAreFullTheRestGoAboveThemStillApart) {
  const PlacementArea area = areaOf({0, 0, 100, 40});
  const std::vector<LabelRequest> requests(12, LabelRequest{50, 20, 40, 10});
  const std::vector<PlacedLabel> labels = placeLabels(requests, area);
  expectApart(labels, area.spacing);
  const auto outside = std::count_if(labels.begin(), labels.end(), [&](const PlacedLabel& label) {
    return label.box.y < area.bounds.y;
  });
  EXPECT_GT(outside, 0);
  for (const PlacedLabel& label : labels) {
    if (label.box.y < area.bounds.y) {
      EXPECT_TRUE(label.leader);
    }
  }
}

TEST(PlaceLabels, ThePlacesDependOnTheAnchorsNotOnTheOrderGiven) {
  const PlacementArea area = areaOf({0, 0, 500, 300});
  std::vector<LabelRequest> requests;
  for (int i = 0; i < 25; ++i) {
    const double t = i / 24.0;
    requests.push_back({50 + 400 * t, 250 - 200 * std::sin(3.14159 * t), 40.0 + (i % 4) * 9, 11});
  }
  std::vector<LabelRequest> reversed(requests.rbegin(), requests.rend());
  const std::vector<PlacedLabel> forward = placeLabels(requests, area);
  const std::vector<PlacedLabel> backward = placeLabels(reversed, area);
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const Box& a = forward[i].box;
    const Box& b = backward[requests.size() - 1 - i].box;
    EXPECT_DOUBLE_EQ(a.x, b.x) << i;
    EXPECT_DOUBLE_EQ(a.y, b.y) << i;
  }
}

TEST(PlaceLabels, NoLabelsNoPlaces) {
  EXPECT_TRUE(placeLabels({}, areaOf({0, 0, 100, 100})).empty());
}

}  // namespace
}  // namespace aimchart::sky
