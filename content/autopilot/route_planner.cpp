/*
 * Plans a route leg by leg with an A* search over rear-axle poses. For each hint from the given
 * one on, and finally the bay, planRouteFrom sets up a FreeSpace, a goal and a LegSearch, and
 * starts the next leg where the last one really ended. The search grows a tree of short arcs the
 * car can drive, guided by the DistanceField's grid distances. It ends at a pose that meets the
 * goal or has a clear straight run to it, and the parents are then walked back into moves.
 */
#include "content/autopilot/route_planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <queue>
#include <unordered_map>

#include "content/autopilot/free_space.h"
#include "engine/core/strings.h"

namespace content {
namespace {

using engine::Vec2;

constexpr float kCell = 0.4f;         // position bins of the search
constexpr int kHeadings = 72;         // heading bins (5 degrees)
// Longer than a cell's diagonal, 0.4 * 1.414 = 0.57, so a straight move lands in a new position
// bin and is not dropped as a repeat of its parent.
constexpr float kStep = 0.9f;         // arc length of one move
constexpr float kSample = 0.3f;       // collision checks along a move
constexpr float kReverseCost = 1.4f;  // per metre driven backwards
constexpr float kSwitchCost = 3.f;    // per change of direction
// Fractions of the tightest curvature, 1 / radius_: 0.5 drives a circle of twice the radius.
constexpr std::array<float, 5> kSteers{-1.f, -0.5f, 0.f, 0.5f, 1.f};
constexpr float kHeuristicCell = 0.5f;
constexpr float kTau = 6.2831853f;

// Brings an angle into half a turn either way, so differences compare by size: 350 degrees becomes
// -10. After fmod one correction is enough.
float wrap(float a) {
    a = std::fmod(a, kTau);
    if (a < -kTau * 0.5f) a += kTau;
    if (a > kTau * 0.5f) a -= kTau;
    return a;
}

Vec2 along(float heading) {
    return {std::sin(heading), std::cos(heading)};
}

// Drives an arc of signed length s at curvature k from p.
RoutePose arc(const RoutePose& p, float k, float s) {
    RoutePose q;
    q.heading = p.heading + k * s;
    // The formula below divides by k, so a nearly straight arc is taken as a line.
    if (std::abs(k) < 1e-6f) {
        q.position = p.position + along(p.heading) * s;
    } else {
        // The heading integrated along the arc. From heading 0 with k = 0.2 and s = 5 the heading
        // grows by 1 radian and the position moves by (2.3, 4.2). A negative s runs the same
        // circle backwards.
        q.position = p.position + Vec2((std::cos(p.heading) - std::cos(q.heading)) / k,
                                       (std::sin(q.heading) - std::sin(p.heading)) / k);
    }
    return q;
}

// Where a leg ends: a body-centre pose and how closely it must be met.
struct LegGoal {
    Vec2 centre;
    std::vector<float> headings;  // accepted headings (a bay takes either way round)
    // Tolerances: metres across and along the accepted heading, and radians for the heading
    // itself.
    float lateral, longitudinal, heading;
};

// Shortest open distances from the goal over a grid, for the search's estimate.
class DistanceField {
  public:
    // Dijkstra's algorithm run outward from the goal, so that one pass serves every estimate of
    // the leg. The grid adds a metre on each side of the ground: 20 m of ground gives 22 m, or 45
    // cells.
    DistanceField(const FreeSpace& space, Vec2 goal) : lo_(space.groundMin() - Vec2(1.f)) {
        const Vec2 size = space.groundMax() - lo_ + Vec2(1.f);
        w_ = static_cast<int>(size.x / kHeuristicCell) + 1;
        h_ = static_cast<int>(size.y / kHeuristicCell) + 1;
        dist_.assign(static_cast<std::size_t>(w_ * h_), kFar);
        std::vector<char> open(dist_.size());
        for (int z = 0; z < h_; ++z)
            for (int x = 0; x < w_; ++x) open[index(x, z)] = space.isOpenAt(centreOf(x, z));
        int gx, gz;
        // With the goal off the grid every cell stays at kFar, and LegSearch::estimate falls back
        // on the straight distance.
        if (!cellOf(goal, gx, gz)) return;
        using Item = std::pair<float, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
        // The goal's cell is seeded without asking whether it is open, so the distances can still
        // spread from a goal close to an obstacle.
        dist_[index(gx, gz)] = 0.f;
        queue.push({0.f, static_cast<int>(index(gx, gz))});
        while (!queue.empty()) {
            auto [d, i] = queue.top();
            queue.pop();
            // A cell is queued again each time its distance drops; the outdated entries are
            // skipped here.
            if (d > dist_[static_cast<std::size_t>(i)]) continue;
            const int x = i % w_, z = i / w_;
            for (int dz = -1; dz <= 1; ++dz)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, nz = z + dz;
                    if ((!dx && !dz) || nx < 0 || nz < 0 || nx >= w_ || nz >= h_) continue;
                    const std::size_t n = index(nx, nz);
                    if (!open[n]) continue;
                    const float nd = d + kHeuristicCell * ((dx && dz) ? 1.4142f : 1.f);
                    if (nd < dist_[n]) {
                        dist_[n] = nd;
                        queue.push({nd, static_cast<int>(n)});
                    }
                }
        }
    }

    /// The open distance from p to the goal; kFar when none is known.
    float at(Vec2 p) const {
        int x, z;
        return cellOf(p, x, z) ? dist_[index(x, z)] : kFar;
    }

    static constexpr float kFar = 1e6f;

  private:
    std::size_t index(int x, int z) const { return static_cast<std::size_t>(z * w_ + x); }
    Vec2 centreOf(int x, int z) const {
        return lo_ + Vec2((x + 0.5f) * kHeuristicCell, (z + 0.5f) * kHeuristicCell);
    }
    bool cellOf(Vec2 p, int& x, int& z) const {
        x = static_cast<int>((p.x - lo_.x) / kHeuristicCell);
        z = static_cast<int>((p.y - lo_.y) / kHeuristicCell);
        return x >= 0 && z >= 0 && x < w_ && z < h_;
    }

    Vec2 lo_;
    int w_ = 0, h_ = 0;
    std::vector<float> dist_;
};

// A pose reached by the search. The parent is an index, not a pointer, because nodes_ moves its
// storage as it grows. Direction and steer describe the arc that led here from the parent, which
// is enough for movesTo to draw it again.
struct Node {
    RoutePose pose;
    // Cost from the leg's start: metres driven, weighted for reverse, plus the penalties for
    // turning and switching.
    float g = 0.f;
    int parent = -1;
    int direction = 1;
    float steer = 0.f;
};

// Searches one leg. Poses stay exact, while best_ keeps the lowest cost per bin so that
// near-identical poses are not explored twice. Make a new object for each run, since the nodes and
// queue are not cleared. The space, car, goal and settings are held by reference and must outlive
// it.
class LegSearch {
  public:
    LegSearch(const FreeSpace& space, const CarGeometry& car, const LegGoal& goal,
              const RoutePlanSettings& settings)
        : space_(space),
          car_(car),
          goal_(goal),
          settings_(settings),
          field_(space, goal.centre),
          radius_(car.planRadius()) {}

    /// The moves from `from` to the goal; empty when there is none.
    std::vector<RouteMove> run(const RoutePose& from, std::string& failure) {
        if (!space_.isFree(from)) {
            failure = "the car's start is not clear";
            return {};
        }
        push({from, 0.f, -1, 1, 0.f});
        // Direction 0 shares the forward key, so bestG still finds the start's entry after this
        // change.
        nodes_.back().direction = 0;  // the first move may go either way
        int expansions = 0;
        while (!open_.empty() && expansions < settings_.maxExpansions) {
            const int i = open_.top().second;
            open_.pop();
            const Node node = nodes_[static_cast<std::size_t>(i)];
            // A cheaper way into the same bin turned up after this entry was queued, so the entry
            // is out of date.
            if (node.g > bestG(node) + 1e-4f) continue;
            ++expansions;
            if (meetsGoal(node.pose)) return movesTo(i, {});
            // A clear straight run ends the search at once. Its length is not weighed against the
            // nodes still open, so the route found need not be the cheapest.
            if (std::vector<RoutePose> shot; straightShot(node.pose, shot)) return movesTo(i, shot);
            expand(i);
        }
        // An empty queue means no bin is left to try; otherwise maxExpansions ran out with
        // candidates waiting.
        failure = open_.empty() ? "no way through" : "the search gave up";
        return {};
    }

  private:
    Vec2 centreOf(const RoutePose& p) const {
        return p.position + along(p.heading) * car_.rearAxleToCentre;
    }

    // Packs the bins into one number: z takes 20 bits, the heading 8 and the direction 1, with x
    // above them. The offset keeps bins positive: x = -3.1 gives floor(-7.75) = -8, stored as
    // 99992.
    std::uint64_t key(const Node& n) const {
        const Vec2 c = n.pose.position;
        const auto x =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(c.x / kCell)) + 100000);
        const auto z =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(c.y / kCell)) + 100000);
        float h = std::fmod(n.pose.heading, kTau);
        // fmod keeps the sign, so -8 degrees becomes 352 and falls in bin 70. The modulo below
        // folds an angle rounded up to a full turn back into bin 0.
        if (h < 0.f) h += kTau;
        const auto t =
            static_cast<std::uint64_t>(static_cast<int>(h / kTau * kHeadings) % kHeadings);
        // Arrivals forward and in reverse are kept apart, because the next move costs kSwitchCost
        // more for one of them.
        const std::uint64_t d = n.direction < 0 ? 1u : 0u;
        return (((x << 20) | z) << 8 | t) << 1 | d;
    }

    float bestG(const Node& n) const {
        auto it = best_.find(key(n));
        return it == best_.end() ? std::numeric_limits<float>::max() : it->second;
    }

    float estimate(const RoutePose& p) const {
        const Vec2 c = centreOf(p);
        float d = field_.at(c);
        // The grid is coarse, so a missing distance does not rule the pose out; it is only made
        // dear: 10 m away counts as 10 * 3 + 20 = 50.
        if (d >= DistanceField::kFar) d = glm::length(c - goal_.centre) * 3.f + 20.f;
        // Near the goal the heading matters: a turn on the spot is not possible.
        float turn = 1e9f;
        for (const float h : goal_.headings) turn = std::min(turn, std::abs(wrap(p.heading - h)));
        // Within 10 m a wrong heading adds half the arc needed to correct it: 90 degrees off at a
        // radius of 4.5 m adds 1.57 * 4.5 * 0.5, about 3.5.
        return d + (d < 10.f ? turn * radius_ * 0.5f : 0.f);
    }

    void push(const Node& n) {
        const std::uint64_t k = key(n);
        auto it = best_.find(k);
        // On a tie the earlier arrival stays. A cheaper one is added as a new node beside the old,
        // which other nodes may have as their parent; run drops the old queue entry.
        if (it != best_.end() && it->second <= n.g) return;
        best_[k] = n.g;
        nodes_.push_back(n);
        open_.push({n.g + estimate(n.pose), static_cast<int>(nodes_.size() - 1)});
    }

    void expand(int i) {
        // A copy, because push appends to nodes_ and may move its storage during the loop.
        const Node from = nodes_[static_cast<std::size_t>(i)];
        for (const int dir : {1, -1})
            for (const float steer : kSteers) {
                const float k = steer / radius_;
                bool free = true;
                // Samples at 0.3, 0.6 and 0.9 m. The slack in the bound keeps rounding from losing
                // the last one, and the min keeps it from passing the end.
                for (float s = kSample; s < kStep + 1e-4f && free; s += kSample)
                    free = space_.isFree(arc(from.pose, k, dir * std::min(s, kStep)));
                if (!free) continue;
                Node n;
                n.pose = arc(from.pose, k, dir * kStep);
                n.parent = i;
                n.direction = dir;
                n.steer = steer;
                // After a straight forward move, reversing at full lock costs 0.9 * 1.4 + 3 + 0.1
                // + 0.3 = 4.66, against 0.9 for going straight on.
                n.g = from.g + kStep * (dir < 0 ? kReverseCost : 1.f) +
                      (from.direction != 0 && from.direction != dir ? kSwitchCost : 0.f) +
                      0.1f * std::abs(steer) + 0.3f * std::abs(steer - from.steer);
                push(n);
            }
    }

    bool meetsGoal(const RoutePose& p) const {
        const Vec2 d = centreOf(p) - goal_.centre;
        for (const float h : goal_.headings) {
            if (std::abs(wrap(p.heading - h)) > goal_.heading) continue;
            // The offset is split along and across the accepted heading, so the tolerance box
            // turns with the bay or hint.
            const Vec2 a = along(h);
            if (std::abs(glm::dot(d, a)) <= goal_.longitudinal &&
                std::abs(glm::dot(d, Vec2(a.y, -a.x))) <= goal_.lateral)
                return true;
        }
        return false;
    }

    // From a pose already lined up with the goal: straight ahead or back into it.
    bool straightShot(const RoutePose& p, std::vector<RoutePose>& shot) const {
        for (const float h : goal_.headings) {
            if (std::abs(wrap(p.heading - h)) > glm::radians(2.5f)) continue;
            // Measured along the car's own heading, not the goal's, since that is the line it will
            // drive; the sideways part is what remains at the end.
            const Vec2 a = along(p.heading);
            const Vec2 d = goal_.centre - centreOf(p);
            // Stricter than meetsGoal: for the bay 0.3 * 0.6 allows 0.18 m.
            if (std::abs(glm::dot(d, Vec2(a.y, -a.x))) > goal_.lateral * 0.6f) continue;
            const float s = glm::dot(d, a);
            if (std::abs(s) > 15.f) continue;
            shot.clear();
            const float sign = s < 0.f ? -1.f : 1.f;
            bool free = true;
            // Runs one sample past the distance so that the clamped last pose lands on its end:
            // for 1 m the samples are 0.3, 0.6, 0.9 and 1.0.
            for (float t = kSample; t < std::abs(s) + kSample && free; t += kSample) {
                const RoutePose q = arc(p, 0.f, sign * std::min(t, std::abs(s)));
                free = space_.isFree(q);
                shot.push_back(q);
            }
            if (free) return true;
        }
        shot.clear();
        return false;
    }

    // The moves along the parents to node i, then the final straight shot.
    std::vector<RouteMove> movesTo(int i, const std::vector<RoutePose>& shot) const {
        std::vector<int> chain;
        for (int n = i; n >= 0; n = nodes_[static_cast<std::size_t>(n)].parent) chain.push_back(n);
        std::reverse(chain.begin(), chain.end());
        std::vector<RouteMove> moves;
        // A change of direction opens a new move that begins with the last pose of the one before,
        // so neighbouring moves share the point where the car stops.
        auto addPose = [&](int dir, const RoutePose& p) {
            if (moves.empty() || moves.back().direction != dir) {
                RoutePose last = moves.empty() ? nodes_[static_cast<std::size_t>(chain[0])].pose
                                               : moves.back().poses.back();
                moves.push_back({dir, {last}, 0.f});
            }
            moves.back().poses.push_back(p);
        };
        for (std::size_t c = 1; c < chain.size(); ++c) {
            const Node& n = nodes_[static_cast<std::size_t>(chain[c])];
            const Node& parent = nodes_[static_cast<std::size_t>(n.parent)];
            // Redrawn from the parent with the same curvature and spacing as in expand, so these
            // are poses already checked for collisions. The root has no arc, hence the start at 1.
            const float k = n.steer / radius_;
            for (float s = 0.3f; s < kStep + 1e-4f; s += 0.3f)
                addPose(n.direction, arc(parent.pose, k, n.direction * std::min(s, kStep)));
        }
        if (!shot.empty()) {
            const RoutePose& end = nodes_[static_cast<std::size_t>(i)].pose;
            const Vec2 d = shot.back().position - end.position;
            // The shot carries no direction of its own; if its end lies behind the heading, it is
            // driven in reverse.
            const int dir = glm::dot(d, along(end.heading)) < 0.f ? -1 : 1;
            for (const RoutePose& p : shot) addPose(dir, p);
        }
        return moves;
    }

    using Item = std::pair<float, int>;
    const FreeSpace& space_;
    const CarGeometry& car_;
    const LegGoal& goal_;
    const RoutePlanSettings& settings_;
    DistanceField field_;
    float radius_;
    std::vector<Node> nodes_;
    std::unordered_map<std::uint64_t, float> best_;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open_;
};

LegGoal bayGoal(const LevelData& level) {
    const float h = glm::radians(level.bay.pose.heading);
    return {level.bay.pose.position, {h, h + kTau * 0.5f}, 0.3f, 0.5f, glm::radians(6.f)};
}

// Looser than the bay, at 0.8 m across, 1.2 m along and 12 degrees, but with a single heading, so
// a hint must be passed the way it points.
LegGoal hintGoal(const LevelPose& hint) {
    return {hint.position, {glm::radians(hint.heading)}, 0.8f, 1.2f, glm::radians(12.f)};
}

}  // namespace

float Route::length() const {
    float total = 0.f;
    for (const RouteMove& m : moves)
        for (std::size_t i = 1; i < m.poses.size(); ++i)
            total += glm::length(m.poses[i].position - m.poses[i - 1].position);
    return total;
}

// Neighbouring legs can meet without a change of direction, so this may be less than the number of
// moves minus one.
int Route::reversals() const {
    int n = 0;
    for (std::size_t i = 1; i < moves.size(); ++i)
        n += moves[i].direction != moves[i - 1].direction;
    return n;
}

// The inverse of LegSearch::centreOf: it steps back from the body's centre to the axle.
RoutePose rearAxlePose(const LevelPose& bodyPose, const CarGeometry& car) {
    const float h = glm::radians(bodyPose.heading);
    return {bodyPose.position - along(h) * car.rearAxleToCentre, h};
}

Route planRouteFrom(const LevelData& level, const CarGeometry& car, const RoutePose& from, float y,
                    std::size_t nextHint, const RoutePlanSettings& settings) {
    Route route;
    RoutePose at = from;
    float floorY = y;
    // The last pass, with leg equal to the number of hints, is the bay: with 2 hints, legs 0 and 1
    // head for them and leg 2 parks.
    for (std::size_t leg = nextHint; leg <= level.route.size(); ++leg) {
        const bool last = leg == level.route.size();
        const LegGoal goal = last ? bayGoal(level) : hintGoal(level.route[leg]);
        const float endY = last ? level.bay.pose.y : level.route[leg].y;
        std::vector<float> heights{floorY};
        // A leg between floors is given both heights, which is what lets FreeSpace treat the ramp
        // joining them as a surface.
        if (std::abs(endY - floorY) > 0.05f) heights.push_back(endY);
        const FreeSpace space(level, car, heights, settings.margin);
        LegSearch search(space, car, goal, settings);
        std::string failure;
        std::vector<RouteMove> moves = search.run(at, failure);
        if (moves.empty()) {
            if (failure.empty()) failure = "no moves";  // already at the goal: nothing to do
            // After the first leg, standing at the goal already is no failure and planning goes
            // on; on the first leg it is reported as "no moves".
            if (failure == "no moves" && leg != nextHint) continue;
            route.failure =
                engine::cat(last ? std::string("into the bay") : engine::cat("to route hint ", leg),
                            ": ", failure);
            // The legs already planned are dropped, so a failed route holds no moves that stop
            // short of the bay.
            route.moves.clear();
            return route;
        }
        for (RouteMove& m : moves) {
            m.y = endY;
            m.fromY = floorY;
            m.leg = leg;
            route.moves.push_back(std::move(m));
        }
        // A goal is met only within its tolerances, so the next leg starts from the pose really
        // reached; starting from the hint itself would leave a jump in the route.
        at = route.moves.back().poses.back();
        floorY = endY;
    }
    return route;
}

Route planRoute(const LevelData& level, const CarGeometry& car, const RoutePlanSettings& settings) {
    return planRouteFrom(level, car, rearAxlePose(level.start, car), level.start.y, 0, settings);
}

}  // namespace content
