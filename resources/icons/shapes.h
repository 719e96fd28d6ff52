#pragma once
// Shapes for pictures drawn by code, each given by its signed distance: how far
// a point lies outside the shape (negative inside), in the picture's unit
// coordinates (0..1 across, y growing downwards). Distances give smooth edges
// at every size and let shapes be joined, cut, grown and clipped exactly.
#include <functional>
#include <vector>

namespace icons::shapes {

struct Point {
    double x, y;
};

using Shape = std::function<double(Point)>;

Shape Circle(Point centre, double radius);
// Distance approximated from the gradient: exact on the edge, close near it.
Shape Ellipse(Point centre, double radiusX, double radiusY);
Shape RoundRect(double left, double top, double right, double bottom, double radius);
// A stroke of the given width with round ends.
Shape Line(Point from, Point to, double width);
// A stroke along a circle with round ends, from angle `from` to `to` in degrees,
// 0 pointing right and growing anticlockwise as seen on screen; `to` may pass 360.
Shape Arc(Point centre, double radius, double width, double from, double to);
// A closed polygon, corners in either order; it may be concave.
Shape Polygon(std::vector<Point> corners);

Shape Union(std::vector<Shape> parts);
Shape Cut(Shape shape, Shape hole);
Shape Clip(Shape shape, Shape window);
// The band of the given width along the shape's edge, half inside, half outside.
Shape Rim(Shape shape, double width);
// Grown outwards by `by` (negative shrinks), corners rounded on the way out.
Shape Grown(Shape shape, double by);
// Turned by `degrees` anticlockwise as seen on screen around `centre`.
Shape Turned(Shape shape, Point centre, double degrees);

}  // namespace icons::shapes
