#pragma once

#include <vector>

#include "sky/sky_frame.h"

namespace aimchart::sky {

// A label to place: the point it names (a satellite's mark) and the size of
// its box as the text measures.
struct LabelRequest {
  double anchorX = 0;
  double anchorY = 0;
  double width = 0;
  double height = 0;
};

struct Segment {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

// Where labels may go and what they keep clear of.
struct PlacementArea {
  Box bounds;                  // every label inside, while there is room
  double markRadius = 3;       // each anchor's mark, which no label covers
  double gap = 5;              // from an anchor to a label right beside it
  double spacing = 2;          // the least space between two labels
  std::vector<Segment> lines;  // drawn lines a label would rather not cover
};

struct PlacedLabel {
  Box box;
  bool leader = false;  // moved aside: a line joins the box to its anchor
};

// True when the two boxes share more than an edge.
bool boxesOverlap(const Box& a, const Box& b);

// True when the segment passes through the box.
bool segmentCrossesBox(const Segment& segment, const Box& box);

// The point of the box nearest to (x, y): where a leader line ends.
void nearestPointOnBox(const Box& box, double x, double y, double& nearestX, double& nearestY);

// Places the labels, one per request and in the same order, so that no two
// boxes overlap (closer than the spacing) and none covers a mark. Each label
// first tries the places right beside its anchor (above, below, to the sides);
// where those are taken it moves aside, in rows above and below and steps
// sideways, nearest first, and gets a leader line. A place that covers none of
// the area's lines nor another label's leader is taken before one that does.
// Labels are placed from left to right, so the result depends only on the
// requests. Only when the bounds are full does a label go above them.
std::vector<PlacedLabel> placeLabels(const std::vector<LabelRequest>& requests,
                                     const PlacementArea& area);

}  // namespace aimchart::sky
