// Builds asset symbols in code for tests: frames, labels, stop markers, shapes and placed children.
#pragma once

#include "runtime/Symbol.h"

#include <string>

namespace kb::test {

/// A fluent builder of one Symbol. build() sorts placements by depth (ties keep their order) and keyframes by
/// frame; `key` and `tween` act on the placement made last.
///
///     library.add(symbol("belt").frames(10).label("open", 4).stopAt(10).rect(0, 0, 100, 50)
///                     .place("button", "button_class", 1, 1, 10).key(5, at(40, 0)).build());
class SymbolBuilder {
  public:
    explicit SymbolBuilder(std::string name) { m_symbol.name = std::move(name); }

    SymbolBuilder& frames(int frameCount);
    SymbolBuilder& label(const std::string& label, int frame);
    SymbolBuilder& stopAt(int frame);
    /// Shapes shown on frames firstFrame..lastFrame; a lastFrame of 0 means to the last frame.
    SymbolBuilder& rect(double x, double y, double width, double height, int firstFrame = 1,
                        int lastFrame = 0);
    SymbolBuilder& ellipse(double x, double y, double width, double height, int firstFrame = 1,
                           int lastFrame = 0);
    SymbolBuilder& hitArea(double x, double y, double width, double height, int firstFrame = 1,
                           int lastFrame = 0);
    SymbolBuilder& text(const std::string& text, double x, double y, double fontSize, int firstFrame = 1,
                        int lastFrame = 0);
    /// A closed polygon through the points (x0, y0, x1, y1, ...).
    SymbolBuilder& polygon(std::initializer_list<double> coordinates, int firstFrame = 1, int lastFrame = 0);
    /// A child placed over firstFrame..lastFrame (0: to the end), with a first keyframe at firstFrame.
    SymbolBuilder& place(const std::string& instanceName, const std::string& className, int depth,
                         int firstFrame = 1, int lastFrame = 0, Transform transform = {},
                         bool visible = true);
    /// A keyframe of the last placement; tweenToNext interpolates from here to the next keyframe.
    SymbolBuilder& key(int frame, Transform transform, bool visible = true, bool tweenToNext = false);
    /// Makes the last keyframe of the last placement tween to the next one.
    SymbolBuilder& tween();

    Symbol build() const;

  private:
    Shape& addShape(ShapeKind kind, int firstFrame, int lastFrame);

    Symbol m_symbol;
};

inline SymbolBuilder symbol(std::string name)
{
    return SymbolBuilder(std::move(name));
}

/// A transform at (x, y), the rest at its defaults.
inline Transform at(double x, double y)
{
    Transform transform;
    transform.x = x;
    transform.y = y;
    return transform;
}

} // namespace kb::test
