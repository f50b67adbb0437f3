// Builds clips whose only content is a few pictures, through an asset library and a class registry, and
// reads pixels of cairo image surfaces: the scaffolding of the drawing and window tests.
#pragma once

#include "runtime/AssetLibrary.h"
#include "runtime/ClassRegistry.h"

#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace kb::test {

inline Shape rectShape(double x, double y, double width, double height, Color fill, double cornerRadius = 0)
{
    Shape shape;
    shape.kind = ShapeKind::Rect;
    shape.x = x;
    shape.y = y;
    shape.width = width;
    shape.height = height;
    shape.cornerRadius = cornerRadius;
    shape.fill = fill;
    return shape;
}

inline Shape ellipseShape(double x, double y, double width, double height, Color fill)
{
    Shape shape = rectShape(x, y, width, height, fill);
    shape.kind = ShapeKind::Ellipse;
    return shape;
}

inline Shape hitAreaShape(double x, double y, double width, double height)
{
    Shape shape = rectShape(x, y, width, height, Color{1, 1, 1, 1});
    shape.kind = ShapeKind::HitArea;
    return shape;
}

inline Shape textShape(double x, double baseline, double width, const std::string& text, double fontSize, Color fill)
{
    Shape shape = rectShape(x, baseline, width, 0, fill);
    shape.kind = ShapeKind::Text;
    shape.text = text;
    shape.fontSize = fontSize;
    shape.align = "center";
    return shape;
}

/// A closed polygon through `points` (x, y pairs).
inline Shape polygonShape(const std::vector<double>& points, Color fill)
{
    Shape shape;
    shape.kind = ShapeKind::Path;
    shape.fill = fill;
    for (std::size_t index = 0; index + 1 < points.size(); index += 2) {
        PathCommand command;
        command.kind = index == 0 ? PathCommand::Kind::MoveTo : PathCommand::Kind::LineTo;
        command.points[0] = points[index];
        command.points[1] = points[index + 1];
        shape.pathCommands.push_back(command);
    }
    PathCommand close;
    close.kind = PathCommand::Kind::Close;
    shape.pathCommands.push_back(close);
    return shape;
}

/// An asset library and a registry bound to it; `make` adds a one-frame symbol and creates a clip of it.
class PictureClips {
public:
    PictureClips() { m_registry.setLibrary(&m_library); }

    Clip::Ptr make(const std::string& className, std::vector<Shape> shapes, const Transform& transform = {})
    {
        Symbol symbol;
        symbol.name = className;
        symbol.shapes = std::move(shapes);
        m_library.add(std::move(symbol));
        Clip::Ptr clip = m_registry.create(className);
        clip->setTransform(transform);
        return clip;
    }

    ClassRegistry& registry() { return m_registry; }

private:
    AssetLibrary m_library;
    ClassRegistry m_registry;
};

/// An opaque-enough pixel as 8-bit channels (cairo stores premultiplied ARGB; the stage is opaque).
struct Pixel {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool isNear(const Pixel& other, int tolerance = 2) const
    {
        return std::abs(red - other.red) <= tolerance && std::abs(green - other.green) <= tolerance
            && std::abs(blue - other.blue) <= tolerance;
    }
    bool operator==(const Pixel& other) const = default;
};

inline std::ostream& operator<<(std::ostream& stream, const Pixel& pixel)
{
    return stream << "rgb(" << pixel.red << ", " << pixel.green << ", " << pixel.blue << ")";
}

/// The pixel cairo paints for an opaque `color`: it keeps 16-bit channels and drops the low byte.
inline Pixel pixelOf(const Color& color)
{
    auto channel = [](double value) { return static_cast<int>(value * 65535.0 + 0.5) >> 8; };
    return {channel(color.red), channel(color.green), channel(color.blue)};
}

inline Pixel pixelAt(cairo_surface_t* surface, int x, int y)
{
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff), static_cast<int>(value & 0xff)};
}

} // namespace kb::test
