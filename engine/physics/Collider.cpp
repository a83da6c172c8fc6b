/*
 * Measures spheres, boxes and capsules in world space for ray casts, distances and bounds, and
 * reports changes to the trigger pass. Spheres and capsules reduce to a core segment with a
 * radius, so the distance between two of them is that of the segments less both radii. Boxes have
 * no core: they cast rays and find closest points in their own space, where their sides line up
 * with the axes. Setters and transform notices all end in Changed, which queues the collider only
 * once a pass is attached to it.
 */
#include "engine/physics/Collider.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Physics.hpp"
#include "engine/physics/TriggerContacts.hpp"

namespace thornveil::engine {

namespace {

// Projects p onto the line and clamps to the segment. With a and b equal, t stays 0, which avoids
// dividing by zero and measures to a.
float PointSegmentDistance(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  glm::vec3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// A segment this short (squared) counts as a point.
constexpr float SEGMENT_EPS = 1e-9f;

// Finds the closest pair p1 + d1 * s and p2 + d2 * t: solve for the whole lines, clamp s, derive
// t, and solve s again if t had to be clamped. For (0,0,0)-(2,0,0) and (3,1,0)-(3,3,0), s comes
// out as 1.5 and is cut to 1, t as -0.5 and is cut to 0, and the distance is the square root of 2.
float SegmentSegmentDistance(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2) {
  glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0.0f, t = 0.0f;
  const float eps = SEGMENT_EPS;
  if (a <= eps && e <= eps) return glm::length(r);
  if (a <= eps) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= eps) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = glm::dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments make denom vanish; s then starts at 0, and the clamping of t below moves
      // it if needed.
      s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return glm::length((p1 + d1 * s) - (p2 + d2 * t));
}

// Needs a ray direction of unit length, as the quadratic leaves out its square. With the center 5
// ahead and r 1, b is -5, c2 is 24, disc is 1 and t is 4. An origin inside the sphere gives t = 0;
// on a miss t is not written.
bool RaySphere(const Ray& ray, const glm::vec3& c, float r, float& t) {
  glm::vec3 oc = ray.origin - c;
  float b = glm::dot(oc, ray.direction);
  float c2 = glm::dot(oc, oc) - r * r;
  if (c2 > 0.0f && b > 0.0f) return false;
  float disc = b * b - c2;
  if (disc < 0.0f) return false;
  t = std::max(0.0f, -b - std::sqrt(disc));
  return true;
}

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

Collider::~Collider() {
  if (contacts_) contacts_->Forget(*this);
  if (watched_) transform().RemoveWatcher(*this);
}

void Collider::OnWorldStale(Transform& /*transform*/) { Changed(); }

void Collider::Changed() {
  // A collider the pass does not keep is measured afresh once it is enabled.
  if (contacts_) contacts_->Queue(*this);
}

// Changed does nothing while no pass is attached, so a collider without one has to announce itself
// through Physics.
void Collider::OnEnable() {
  if (contacts_)
    contacts_->Queue(*this);
  else
    Physics::Enabled(*this);
}

void Collider::SetTrigger(bool trigger) { Assign(isTrigger_, trigger); }

void Collider::SetCenter(const glm::vec3& center) { Assign(center_, center); }

float Collider::DistanceTo(const Collider& other) const {
  CoreShape mine, theirs;
  mine.has = Core(mine.a, mine.b, mine.radius);
  theirs.has = other.Core(theirs.a, theirs.b, theirs.radius);
  return DistanceTo(mine, other, theirs);
}

float Collider::DistanceTo(const CoreShape& mine, const Collider& other, const CoreShape& theirs) const {
  float d;
  if (mine.has && theirs.has) {
    // Two spheres (the trigger pass's most asked pair) skip the call; the same floats either way.
    const glm::vec3 d1 = mine.b - mine.a, d2 = theirs.b - theirs.a;
    const float between = glm::dot(d1, d1) <= SEGMENT_EPS && glm::dot(d2, d2) <= SEGMENT_EPS
                              ? glm::length(mine.a - theirs.a)
                              : SegmentSegmentDistance(mine.a, mine.b, theirs.a, theirs.b);
    // Negative when the shapes overlap, which the clamp at the end turns into 0: radii 1 and 0.5
    // with centers 4 apart give 2.5, with centers 1 apart 0.
    d = between - mine.radius - theirs.radius;
  } else if (mine.has)
    d = other.SegmentDistance(mine.a, mine.b) - mine.radius;
  else if (theirs.has)
    d = SegmentDistance(theirs.a, theirs.b) - theirs.radius;
  else {
    // Two boxes: their world boxes stand in.
    glm::vec3 amin, amax, bmin, bmax;
    WorldBounds(amin, amax);
    other.WorldBounds(bmin, bmax);
    // On each axis the gap is 0 where the boxes overlap. Gaps of 3 on x and 4 on z with overlap on
    // y give a distance of 5.
    glm::vec3 gap = glm::max(glm::vec3(0.0f), glm::max(amin - bmax, bmin - amax));
    d = glm::length(gap);
  }
  return std::max(0.0f, d);
}

// ---------------------------------------------------------------- sphere

glm::vec3 SphereCollider::WorldCenter() const { return transform().TransformPoint(Center()); }
// The largest absolute scale counts, so an unevenly scaled sphere stays a sphere: radius 0.5 under
// scale (1, -3, 2) becomes 1.5.
float SphereCollider::WorldRadius() const {
  glm::vec3 s = transform().LossyScale();
  return radius_ * std::max(std::fabs(s.x), MaxAbs(s.y, s.z));
}
bool SphereCollider::Raycast(const Ray& ray, float& distance) const {
  return RaySphere(ray, WorldCenter(), WorldRadius(), distance);
}
float SphereCollider::SegmentDistance(const glm::vec3& a, const glm::vec3& b) const {
  return std::max(0.0f, PointSegmentDistance(WorldCenter(), a, b) - WorldRadius());
}
void SphereCollider::MeasureWorldBounds(glm::vec3& min, glm::vec3& max) const {
  glm::vec3 c = WorldCenter();
  float r = WorldRadius();
  min = c - glm::vec3(r);
  max = c + glm::vec3(r);
}
// Both ends are exactly the same point, which the box's segment distance tests for to skip its
// search.
bool SphereCollider::Core(glm::vec3& a, glm::vec3& b, float& r) const {
  a = b = WorldCenter();
  r = WorldRadius();
  return true;
}

void SphereCollider::SetRadius(float radius) { Assign(radius_, radius); }

// ---------------------------------------------------------------- box

void BoxCollider::SetSize(const glm::vec3& size) { Assign(size_, size); }

// Clips the ray against the three pairs of faces in the box's space. The local direction is
// deliberately not normalized, so t still counts world units for a unit ray: a box of size 1
// scaled by 2, met from 5 away, has o = -2.5 and d = 0.5, and is entered at t = 4.
bool BoxCollider::Raycast(const Ray& ray, float& distance) const {
  const Transform& t = transform();
  glm::vec3 o = t.InverseTransformPoint(ray.origin);
  glm::vec3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
  glm::vec3 lo = Center() - size_ * 0.5f, hi = Center() + size_ * 0.5f;
  // Starting at 0 makes a ray from inside answer 0 and rejects a box wholly behind the origin,
  // whose tmax is negative.
  float tmin = 0.0f, tmax = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces cannot be divided through: it either misses outright or is not
    // limited by this axis.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  distance = tmin;
  return true;
}

// A point inside the box is left unchanged by the clamp, so its distance comes out as 0.
glm::vec3 BoxCollider::ClosestPoint(const glm::vec3& world) const {
  const Transform& t = transform();
  glm::vec3 p = t.InverseTransformPoint(world);
  glm::vec3 lo = Center() - size_ * 0.5f, hi = Center() + size_ * 0.5f;
  return t.TransformPoint(glm::clamp(p, lo, hi));
}

float BoxCollider::SegmentDistance(const glm::vec3& a, const glm::vec3& b) const {
  // The distance to a convex shape is convex along a segment: a ternary search finds its least.
  auto at = [&](float s) {
    glm::vec3 p = a + (b - a) * s;
    return glm::length(p - ClosestPoint(p));
  };
  // A sphere's core is a point: every step of the search would measure the same one.
  if (a == b) return at(0.0f);
  float lo = 0.0f, hi = 1.0f;
  // Each step keeps two thirds of the range, so about 35 steps reach the tolerance; the count is
  // only a cap.
  for (int i = 0; i < 60 && hi - lo > 1e-6f; ++i) {
    float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
    if (at(m1) <= at(m2))
      hi = m2;
    else
      lo = m1;
  }
  // The search merely closes in on an end of the segment, so both ends are measured exactly as
  // well.
  return std::min({at(0.0f), at(1.0f), at((lo + hi) * 0.5f)});
}

void BoxCollider::MeasureWorldBounds(glm::vec3& min, glm::vec3& max) const {
  // One matrix for the eight corners: the trigger pass asks every box each frame.
  const glm::mat4 m = transform().LocalToWorld();
  min = glm::vec3(std::numeric_limits<float>::infinity());
  max = -min;
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose the signs: 5 is +x, -y, +z. All eight corners are needed because
    // rotation can make any of them the outermost.
    glm::vec3 corner = Center() + size_ * 0.5f * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
    min = glm::min(min, w);
    max = glm::max(max, w);
  }
}

// ---------------------------------------------------------------- capsule

void CapsuleCollider::SetRadius(float radius) { Assign(radius_, radius); }

void CapsuleCollider::SetHeight(float height) { Assign(height_, height); }

void CapsuleCollider::SetDirection(Axis direction) { Assign(direction_, direction); }

void CapsuleCollider::WorldSegment(glm::vec3& a, glm::vec3& b, float& worldRadius) const {
  int axis = static_cast<int>(direction_);
  glm::vec3 s = transform().LossyScale();
  float along = std::fabs(s[axis]);
  worldRadius = radius_ * MaxAbs(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  float halfSegment = std::max(0.0f, height_ * 0.5f * along - worldRadius);
  glm::vec3 e{0.0f};
  e[axis] = 1.0f;
  glm::vec3 c = transform().TransformPoint(Center());
  // Transforming a second point picks up the rotation, and the division removes the scale; an axis
  // scaled to nothing falls back to the unturned one.
  glm::vec3 worldAxis = transform().TransformPoint(Center() + e) - c;
  float len = glm::length(worldAxis);
  glm::vec3 u = len > 0.0f ? worldAxis / len : e;
  a = c - u * halfSegment;
  b = c + u * halfSegment;
}

// Takes the nearest entry into either end sphere or the side between them.
bool CapsuleCollider::Raycast(const Ray& ray, float& distance) const {
  glm::vec3 a, b;
  float r;
  WorldSegment(a, b, r);
  float best = std::numeric_limits<float>::infinity();
  float t;
  if (RaySphere(ray, a, r, t)) best = std::min(best, t);
  if (RaySphere(ray, b, r, t)) best = std::min(best, t);
  glm::vec3 axis = b - a;
  float len = glm::length(axis);
  if (len > 0.0f) {
    glm::vec3 u = axis / len;
    // Removing the part along the axis leaves a ray against a circle. Straight at the side from 3
    // away with r 0.5, A is 1, B is -6, C is 8.75, and tc is 2.5.
    glm::vec3 dp = ray.direction - u * glm::dot(ray.direction, u);
    glm::vec3 oc = ray.origin - a;
    glm::vec3 op = oc - u * glm::dot(oc, u);
    float A = glm::dot(dp, dp), B = 2.0f * glm::dot(dp, op), C = glm::dot(op, op) - r * r;
    // A ray along the axis has no such part left to divide by, so the end spheres alone decide.
    if (A > 1e-12f) {
      float disc = B * B - 4.0f * A * C;
      if (disc >= 0.0f) {
        float tc = (-B - std::sqrt(disc)) / (2.0f * A);
        bool ahead = tc >= 0.0f || C <= 0.0f;  // behind the origin counts only from inside
        tc = std::max(0.0f, tc);
        // The side formula describes an endless cylinder; hits beyond either end of the segment
        // are left to the spheres.
        float s = glm::dot(ray.GetPoint(tc) - a, u);
        if (ahead && s >= 0.0f && s <= len) best = std::min(best, tc);
      }
    }
  }
  if (!std::isfinite(best)) return false;
  distance = best;
  return true;
}

float CapsuleCollider::SegmentDistance(const glm::vec3& p, const glm::vec3& q) const {
  glm::vec3 a, b;
  float r;
  WorldSegment(a, b, r);
  return std::max(0.0f, SegmentSegmentDistance(a, b, p, q) - r);
}

void CapsuleCollider::MeasureWorldBounds(glm::vec3& min, glm::vec3& max) const {
  glm::vec3 a, b;
  float r;
  WorldSegment(a, b, r);
  // The box around both end spheres also holds everything between them.
  min = glm::min(a, b) - glm::vec3(r);
  max = glm::max(a, b) + glm::vec3(r);
}

bool CapsuleCollider::Core(glm::vec3& a, glm::vec3& b, float& r) const {
  WorldSegment(a, b, r);
  return true;
}

}  // namespace thornveil::engine
