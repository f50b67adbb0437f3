// The asset library's data model: what one clip symbol holds once its file is read and its family expanded.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace kb {

struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool operator==(const Color&) const = default;
};

/// A clip's placement relative to its parent: position, scale (negative flips about the registration point),
/// rotation in degrees, alpha.
struct Transform {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
};

enum class ShapeKind {
    Rect,    ///< x, y, width, height, optional cornerRadius.
    Ellipse, ///< The ellipse inside x, y, width, height.
    Path,    ///< pathCommands, in the clip's own coordinates.
    Text,    ///< text at x, y (baseline left, or centred in width when align is "center"), fontSize.
    HitArea, ///< An invisible rectangle x, y, width, height that takes touches.
};

struct PathCommand {
    enum class Kind { MoveTo, LineTo, CurveTo, Close } kind = Kind::MoveTo;
    double points[6] = {0, 0, 0, 0, 0, 0}; ///< MoveTo/LineTo use two, CurveTo six (two controls, end).

    bool operator==(const PathCommand&) const = default;
};

/// One vector picture of a symbol, shown on frames firstFrame..lastFrame (inclusive, from 1).
struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double cornerRadius = 0;
    std::vector<PathCommand> pathCommands;
    std::string text;
    double fontSize = 16;
    std::string align = "left"; ///< "left" or "center".
    bool hasFill = true;
    Color fill;
    bool hasStroke = false;
    Color stroke;
    double strokeWidth = 1;
    int firstFrame = 1;
    int lastFrame = 1;

    bool operator==(const Shape&) const = default;
};

/// The state of a placed child at one keyframe. Between a keyframe with tweenToNext and the next keyframe the
/// transform is interpolated linearly, frame by frame; elsewhere a keyframe's values hold until the next one.
struct Keyframe {
    int frame = 1;
    Transform transform;
    bool visible = true;
    bool tweenToNext = false;
};

/// A child instance that the timeline places over frames firstFrame..lastFrame: one instance for the whole span.
/// Depth orders placements (lower is drawn first); keyframes are sorted by frame and the first is at firstFrame.
struct Placement {
    std::string instanceName;
    std::string className;
    int depth = 0;
    int firstFrame = 1;
    int lastFrame = 1;
    std::vector<Keyframe> keyframes;
};

/// One clip symbol: its timeline (frame count, labels, stop markers), its pictures and its placed children.
struct Symbol {
    std::string name;
    int frameCount = 1;
    std::map<std::string, int> labels;   ///< Label to frame (from 1).
    std::vector<int> stopFrames;         ///< Frames on which an art-only clip stops itself, sorted.
    std::vector<Shape> shapes;           ///< In drawing order.
    std::vector<Placement> placements;   ///< Sorted by depth.
};

} // namespace kb
