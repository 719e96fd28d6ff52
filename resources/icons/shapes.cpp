/*
 * Builds shapes as closures that return a signed distance, negative inside, and combines them
 * through minima and maxima of those distances. Primitives capture their parameters by value.
 * Union, Cut, Clip, Rim, Grown and Turned move the shapes they wrap into the new closure, so one
 * query evaluates the whole tree for a single point.
 */
#include "resources/icons/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace icons::shapes {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Length(double x, double y) { return std::sqrt(x * x + y * y); }

// Distance from p to the segment a-b.
double SegmentDistance(Point p, Point a, Point b) {
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double len2 = ex * ex + ey * ey;
    // t is p projected onto the segment and clamped to its ends; a zero-length segment measures
    // from a.
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / len2, 0.0, 1.0) : 0.0;
    return Length(p.x - (a.x + t * ex), p.y - (a.y + t * ey));
}

}  // namespace

Shape Circle(Point centre, double radius) {
    return [=](Point p) { return Length(p.x - centre.x, p.y - centre.y) - radius; };
}

Shape Ellipse(Point centre, double radiusX, double radiusY) {
    return [=](Point p) {
        const double x = p.x - centre.x, y = p.y - centre.y;
        // k1 is the scaled radius, 1 on the edge; dividing k1(k1 - 1) by the gradient length k2
        // turns it into an approximate distance.
        const double k1 = Length(x / radiusX, y / radiusY);
        const double k2 = Length(x / (radiusX * radiusX), y / (radiusY * radiusY));
        if (k2 == 0) return -std::min(radiusX, radiusY);  // the very centre
        return k1 * (k1 - 1) / k2;
    };
}

Shape RoundRect(double left, double top, double right, double bottom, double radius) {
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double hx = (right - left) / 2, hy = (bottom - top) / 2;
    // The radius is capped at half the shorter side, so an oversized radius gives a capsule or a
    // circle.
    radius = std::min({radius, hx, hy});
    return [=](Point p) {
        // p is folded into one quadrant and measured from the inner box shrunk by the radius.
        // Positive parts give the distance to the rounded corner, and the max term gives the
        // negative depth inside.
        const double qx = std::abs(p.x - cx) - hx + radius, qy = std::abs(p.y - cy) - hy + radius;
        return Length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
    };
}

Shape Line(Point from, Point to, double width) {
    return [=](Point p) { return SegmentDistance(p, from, to) - width / 2; };
}

Shape Arc(Point centre, double radius, double width, double from, double to) {
    const double a0 = from * kPi / 180, a1 = to * kPi / 180;
    // Screen y grows downwards, so sine is subtracted to keep angles anticlockwise on screen;
    // atan2(-dy, dx) below does the same.
    const Point end0{centre.x + radius * std::cos(a0), centre.y - radius * std::sin(a0)};
    const Point end1{centre.x + radius * std::cos(a1), centre.y - radius * std::sin(a1)};
    return [=](Point p) {
        const double dx = p.x - centre.x, dy = p.y - centre.y;
        double angle = std::atan2(-dy, dx);
        while (angle < a0) angle += 2 * kPi;  // the first turn at or after `from`
        // Within the swept angles the distance is taken from the circle; outside them, from the
        // nearer end cap. Example: from 130 to 410 turns 60 degrees into 420, which lies outside,
        // so the gap runs from 50 to 130.
        if (angle <= a1) return std::abs(Length(dx, dy) - radius) - width / 2;
        const double e0 = Length(p.x - end0.x, p.y - end0.y), e1 = Length(p.x - end1.x, p.y - end1.y);
        return std::min(e0, e1) - width / 2;
    };
}

Shape Polygon(std::vector<Point> corners) {
    return [corners = std::move(corners)](Point p) {
        double nearest = std::numeric_limits<double>::max();
        bool inside = false;
        // j trails i and starts at the last corner, so the closing edge from the last corner to
        // the first is included.
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point a = corners[i], b = corners[j];
            nearest = std::min(nearest, SegmentDistance(p, a, b));
            // Even-odd crossing of a ray going right from p.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
        }
        // The magnitude is the distance to the nearest edge, and the even-odd count gives only the
        // sign, so overlapping loops read as outside.
        return inside ? -nearest : nearest;
    };
}

Shape Union(std::vector<Shape> parts) {
    return [parts = std::move(parts)](Point p) {
        double d = std::numeric_limits<double>::max();
        // Union takes the nearest part. An empty list leaves the largest double, so it covers
        // nothing.
        for (const Shape& part : parts) d = std::min(d, part(p));
        return d;
    };
}

Shape Cut(Shape shape, Shape hole) {
    // Negating the hole's distance turns it into its outside, and the max keeps only points in
    // both.
    return [shape = std::move(shape), hole = std::move(hole)](Point p) { return std::max(shape(p), -hole(p)); };
}

Shape Clip(Shape shape, Shape window) {
    return [shape = std::move(shape), window = std::move(window)](Point p) {
        // The max is an intersection: a point counts only when it is inside both shapes.
        return std::max(shape(p), window(p));
    };
}

Shape Rim(Shape shape, double width) {
    // The absolute distance is zero on the edge, so subtracting half the width gives a band
    // centred on it.
    return [shape = std::move(shape), width](Point p) { return std::abs(shape(p)) - width / 2; };
}

Shape Grown(Shape shape, double by) {
    // Shifting every distance moves the edge by `by`; outward around a corner the distance grows
    // in circles, which rounds the corner.
    return [shape = std::move(shape), by](Point p) { return shape(p) - by; };
}

Shape Turned(Shape shape, Point centre, double degrees) {
    // Cosine and sine are worked out once here rather than for every queried point.
    const double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    return [shape = std::move(shape), centre, c, s](Point p) {
        // Turn the point back, in screen terms (y down), and ask the upright shape.
        const double x = p.x - centre.x, y = p.y - centre.y;
        return shape({centre.x + x * c - y * s, centre.y + x * s + y * c});
    };
}

}  // namespace icons::shapes
