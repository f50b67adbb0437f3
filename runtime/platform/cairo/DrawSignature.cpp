// Recording and comparing the drawing steps of an area.
#include "runtime/platform/cairo/DrawSignature.h"

#include <cstring>

namespace kb {

// Each step starts with its tag and has a fixed count of numbers, so equal number lists are equal steps.
static constexpr double PICTURE = 1;
static constexpr double GROUP = 2;
static constexpr double GROUP_END = 3;

void DrawSignature::clear()
{
    m_numbers.clear();
    m_pictures.clear();
    m_kept.clear();
}

void DrawSignature::addPicture(const cairo_matrix_t& matrix, const Shape& shape)
{
    m_numbers.insert(m_numbers.end(), {PICTURE, matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0});
    m_pictures.push_back(&shape);
}

void DrawSignature::beginGroup(double left, double top, double width, double height, double alpha)
{
    m_numbers.insert(m_numbers.end(), {GROUP, left, top, width, height, alpha});
}

void DrawSignature::endGroup()
{
    m_numbers.push_back(GROUP_END);
}

DrawSignature DrawSignature::keep() const
{
    DrawSignature kept;
    kept.m_numbers = m_numbers;
    kept.m_kept.reserve(m_pictures.size());
    for (const Shape* shape : m_pictures)
        kept.m_kept.push_back(*shape);
    for (const Shape& shape : kept.m_kept)
        kept.m_pictures.push_back(&shape);
    return kept;
}

bool DrawSignature::operator==(const DrawSignature& other) const
{
    // Bit for bit: 0 and -0 would draw alike, but no number is taken as equal that might not.
    if (m_numbers.size() != other.m_numbers.size() || m_pictures.size() != other.m_pictures.size())
        return false;
    if (!m_numbers.empty() && std::memcmp(m_numbers.data(), other.m_numbers.data(), m_numbers.size() * sizeof(double)) != 0)
        return false;
    for (std::size_t i = 0; i < m_pictures.size(); ++i) {
        if (m_pictures[i] != other.m_pictures[i] && !(*m_pictures[i] == *other.m_pictures[i]))
            return false;
    }
    return true;
}

} // namespace kb
