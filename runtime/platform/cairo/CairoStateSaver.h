// A scope object that pairs cairo_save with cairo_restore, so a drawing step cannot leak its state.
#pragma once

#include <cairo.h>

namespace kb {

/// Saves the context's drawing state on construction and restores it on destruction.
class CairoStateSaver {
public:
    explicit CairoStateSaver(cairo_t* context) : m_context(context) { cairo_save(m_context); }
    ~CairoStateSaver() { cairo_restore(m_context); }
    CairoStateSaver(const CairoStateSaver&) = delete;
    CairoStateSaver& operator=(const CairoStateSaver&) = delete;

private:
    cairo_t* m_context;
};

} // namespace kb
