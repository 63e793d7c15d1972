#include "sky/label_placement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace aimchart::sky {

namespace {

// What covering a line or crossing a leader costs, in heights of the label:
// a label goes this much further aside rather than do it.
constexpr double kConflictCost = 10.0;
// What a label above the bounds costs, so that any place inside is better.
constexpr double kOutsideCost = 1e9;
// How many times the labels are placed again among all the others.
constexpr int kRefinements = 6;

struct Candidate {
  Box box;
  bool leader = false;
  double cost = 0;
};

Box grown(const Box& box, double by) {
  return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

bool inside(const Box& inner, const Box& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

double distanceToBox(const Box& box, double x, double y) {
  double nearX = 0;
  double nearY = 0;
  nearestPointOnBox(box, x, y, nearX, nearY);
  return std::hypot(nearX - x, nearY - y);
}

// The places to try for one label, cheapest first: right beside the anchor,
// then rows above and below it shifted sideways, far enough to cover the
// bounds.
std::vector<Candidate> candidatesFor(const LabelRequest& label, const PlacementArea& area) {
  const double ax = label.anchorX;
  const double ay = label.anchorY;
  const double w = label.width;
  const double h = label.height;
  const double gap = area.gap;
  std::vector<Candidate> candidates = {
      {{ax - w / 2, ay - gap - h, w, h}, false, 0.0},
      {{ax - w / 2, ay + gap, w, h}, false, 0.1},
      {{ax + gap, ay - h / 2, w, h}, false, 0.2},
      {{ax - gap - w, ay - h / 2, w, h}, false, 0.3},
      {{ax + gap / 2, ay - gap - h, w, h}, false, 0.4},
      {{ax - gap / 2 - w, ay - gap - h, w, h}, false, 0.5},
      {{ax + gap / 2, ay + gap, w, h}, false, 0.6},
      {{ax - gap / 2 - w, ay + gap, w, h}, false, 0.7},
  };
  const double rowStep = h + area.spacing;
  const double sideStep = std::max(w / 4, 1.0);
  const int rows = static_cast<int>(area.bounds.height / rowStep) + 2;
  const int sides = static_cast<int>(area.bounds.width / sideStep) + 2;
  const std::size_t firstAside = candidates.size();
  for (int row = 0; row <= rows; ++row) {
    for (int side = -sides; side <= sides; ++side) {
      if (row == 0 && side == 0) continue;
      const double x = ax - w / 2 + side * sideStep;
      const Box above{x, ay - gap - h - row * rowStep, w, h};
      const Box below{x, ay + gap + row * rowStep, w, h};
      for (const Box& box : {above, below}) {
        if (!inside(box, area.bounds)) continue;
        // Sideways costs more than up or down, so leaders stay short and
        // nearly upright; below costs a little more than above.
        const double cost = 10.0 + distanceToBox(box, ax, ay) + 0.5 * std::fabs(side * sideStep) +
                            (box.y > ay ? 1.0 : 0.0);
        candidates.push_back({box, true, cost});
      }
    }
  }
  std::stable_sort(candidates.begin() + static_cast<std::ptrdiff_t>(firstAside), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
  return candidates;
}

Segment leaderOf(const LabelRequest& label, const Box& box) {
  Segment leader{label.anchorX, label.anchorY, 0, 0};
  nearestPointOnBox(box, label.anchorX, label.anchorY, leader.x2, leader.y2);
  return leader;
}

double cross(double ax, double ay, double bx, double by) {
  return ax * by - ay * bx;
}

// True when the two segments cross at a point inside both; segments that
// only meet at an end, as two leaders from one anchor would, do not count.
bool segmentsCross(const Segment& a, const Segment& b) {
  const double rx = a.x2 - a.x1;
  const double ry = a.y2 - a.y1;
  const double sx = b.x2 - b.x1;
  const double sy = b.y2 - b.y1;
  const double denominator = cross(rx, ry, sx, sy);
  if (denominator == 0) return false;
  const double t = cross(b.x1 - a.x1, b.y1 - a.y1, sx, sy) / denominator;
  const double u = cross(b.x1 - a.x1, b.y1 - a.y1, rx, ry) / denominator;
  constexpr double kEnds = 1e-6;
  return t > kEnds && t < 1 - kEnds && u > kEnds && u < 1 - kEnds;
}

}  // namespace

bool boxesOverlap(const Box& a, const Box& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool segmentCrossesBox(const Segment& segment, const Box& box) {
  // Clips the segment's parameter range against each side of the box.
  double from = 0;
  double to = 1;
  const double dx = segment.x2 - segment.x1;
  const double dy = segment.y2 - segment.y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {segment.x1 - box.x, box.right() - segment.x1, segment.y1 - box.y,
                       box.bottom() - segment.y1};
  for (int side = 0; side < 4; ++side) {
    if (p[side] == 0) {
      if (q[side] < 0) return false;
      continue;
    }
    const double t = q[side] / p[side];
    if (p[side] < 0) {
      from = std::max(from, t);
    } else {
      to = std::min(to, t);
    }
    if (from > to) return false;
  }
  return true;
}

void nearestPointOnBox(const Box& box, double x, double y, double& nearestX, double& nearestY) {
  nearestX = std::clamp(x, box.x, box.right());
  nearestY = std::clamp(y, box.y, box.bottom());
}

std::vector<PlacedLabel> placeLabels(const std::vector<LabelRequest>& requests,
                                     const PlacementArea& area) {
  std::vector<std::size_t> order(requests.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // From both ends of the row of anchors towards its middle: the ends of the
  // arc are steep and near the horizon, where there is least room.
  double left = 0;
  double right = 0;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    left = i == 0 ? requests[i].anchorX : std::min(left, requests[i].anchorX);
    right = i == 0 ? requests[i].anchorX : std::max(right, requests[i].anchorX);
  }
  const double middle = (left + right) / 2;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const double fromMiddleA = std::fabs(requests[a].anchorX - middle);
    const double fromMiddleB = std::fabs(requests[b].anchorX - middle);
    if (fromMiddleA != fromMiddleB) return fromMiddleA > fromMiddleB;
    if (requests[a].anchorX != requests[b].anchorX) {
      return requests[a].anchorX < requests[b].anchorX;
    }
    return requests[a].anchorY < requests[b].anchorY;
  });

  std::vector<Box> marks;
  marks.reserve(requests.size());
  for (const LabelRequest& label : requests) {
    const double r = area.markRadius;
    marks.push_back({label.anchorX - r, label.anchorY - r, 2 * r, 2 * r});
  }

  std::vector<PlacedLabel> placed(requests.size());
  std::vector<bool> isPlaced(requests.size(), false);
  std::vector<Box> taken(requests.size());  // placed boxes, grown by the spacing
  std::vector<Segment> leaders(requests.size());
  std::vector<double> costs(requests.size(), 0.0);  // each place's own cost

  const auto free = [&](std::size_t index, const Box& box) {
    const Box guarded = grown(box, area.spacing / 2);
    for (std::size_t other = 0; other < requests.size(); ++other) {
      if (other != index && isPlaced[other] && boxesOverlap(guarded, taken[other])) return false;
    }
    for (const Box& mark : marks) {
      if (boxesOverlap(box, mark)) return false;
    }
    return true;
  };
  // The drawn things a place would cover or cross: the area's lines, other
  // labels' leaders, and (with a leader of its own) other labels and leaders.
  const auto conflicts = [&](std::size_t index, const Box& box, bool withLeader) {
    int count = 0;
    for (const Segment& line : area.lines) {
      if (segmentCrossesBox(line, box)) ++count;
    }
    const Segment leader = leaderOf(requests[index], box);
    for (std::size_t other = 0; other < requests.size(); ++other) {
      if (other == index || !isPlaced[other]) continue;
      if (placed[other].leader && segmentCrossesBox(leaders[other], box)) ++count;
      if (withLeader && segmentCrossesBox(leader, taken[other])) ++count;
      if (withLeader && placed[other].leader && segmentsCross(leader, leaders[other])) ++count;
    }
    return count;
  };
  // The cheapest free place for one label among those placed so far, each
  // conflict costing as much as a long way aside; false when the bounds have
  // no free place.
  const auto bestPlace = [&](std::size_t index, Candidate& best, double& bestScore) {
    bool found = false;
    for (const Candidate& candidate : candidatesFor(requests[index], area)) {
      if (found && candidate.cost >= bestScore) break;
      if (!candidate.leader && !inside(candidate.box, area.bounds)) continue;
      if (!free(index, candidate.box)) continue;
      const double score = candidate.cost + kConflictCost * requests[index].height *
                                                conflicts(index, candidate.box, candidate.leader);
      if (!found || score < bestScore) {
        best = candidate;
        bestScore = score;
        found = true;
      }
    }
    return found;
  };
  const auto put = [&](std::size_t index, const Box& box, bool leader, double cost) {
    placed[index] = {box, leader};
    isPlaced[index] = true;
    taken[index] = grown(box, area.spacing / 2);
    leaders[index] = leaderOf(requests[index], box);
    costs[index] = cost;
  };

  for (const std::size_t index : order) {
    Candidate best;
    double score = 0;
    if (bestPlace(index, best, score)) {
      put(index, best.box, best.leader, best.cost);
      continue;
    }
    // The bounds are full: above everything placed so far, where nothing is.
    const LabelRequest& label = requests[index];
    double top = area.bounds.y;
    for (std::size_t other = 0; other < requests.size(); ++other) {
      if (isPlaced[other]) top = std::min(top, taken[other].y);
    }
    for (const Box& mark : marks) top = std::min(top, mark.y);
    put(index,
        {label.anchorX - label.width / 2, top - area.spacing - label.height, label.width,
         label.height},
        true, kOutsideCost);
  }

  // The labels placed early could not see those placed after them: each is
  // placed again among all the others, in the same order, and moves only
  // where it does better. Every place stays free of the others throughout.
  for (int pass = 0; pass < kRefinements; ++pass) {
    bool moved = false;
    for (const std::size_t index : order) {
      isPlaced[index] = false;
      const double current =
          costs[index] + kConflictCost * requests[index].height *
                             conflicts(index, placed[index].box, placed[index].leader);
      Candidate best;
      double score = 0;
      if (bestPlace(index, best, score) && score + 1e-6 < current) {
        put(index, best.box, best.leader, best.cost);
        moved = true;
      } else {
        isPlaced[index] = true;
      }
    }
    if (!moved) break;
  }
  return placed;
}

}  // namespace aimchart::sky
