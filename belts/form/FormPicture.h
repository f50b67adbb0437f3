// The form pictures with frame scripts (`form_<key>`): they play from frame 1 and stop at their stop frame.
#pragma once

#include "runtime/Clip.h"

#include <span>

/// The stop frames of one form picture: `form_` + key.
struct FormPictureStops {
    const char* key;
    int firstStop;  ///< Where the picture stops when it plays on from frame 1.
    int secondStop; ///< Where it rests when moved there (its label "active" in the art), or 0 for none.
};

/// A form picture: stops on each of its stop frames. A picture with two stops stops at the first when it
/// plays on from frame 1 and rests on the second when something (a line loop inside it) moves it there.
/// `form_none`, the empty form, is art only.
class FormPicture : public kb::Clip {
public:
    static constexpr const char* CLASS_PREFIX = "form_";

    explicit FormPicture(const FormPictureStops& stops);

    /// The 24 form pictures with scripts.
    static std::span<const FormPictureStops> pictures();

    const FormPictureStops& stops() const { return m_stops; }

private:
    FormPictureStops m_stops;
};
