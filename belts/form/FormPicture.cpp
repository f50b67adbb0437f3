// The form pictures and their stop frames.
#include "belts/form/FormPicture.h"

#include <array>

// Each row drives the frame scripts of one picture: the constructor puts a stop on the first frame
// listed and, when the second is above 0, on that one too.
static constexpr std::array<FormPictureStops, 24> FORM_PICTURES = {{
    {"triviosk", 58, 59}, {"gioben", 58, 59},  {"subren", 58, 59},  {"zedior", 58, 59},
    {"pioquur", 58, 59},  {"plotiosk", 58, 59}, {"diobu", 58, 59},  {"kaefler", 58, 59},
    {"ledren", 58, 59},   {"lutaer", 58, 59},  {"vrasik", 58, 59},  {"daskaen", 58, 59},
    {"bokrir", 58, 59},   {"tidrath", 58, 59}, {"quaehon", 58, 59}, {"hastand", 58, 59},
    {"other", 58, 59},    {"goben", 59, 0},    {"zovrun", 43, 0},   {"brinol", 79, 0},
    {"maekraek", 84, 0},  {"mervinta", 110, 0}, {"ablusk", 110, 0}, {"kuzisk", 128, 129},
}};

std::span<const FormPictureStops> FormPicture::pictures()
{
    return FORM_PICTURES;
}

FormPicture::FormPicture(const FormPictureStops& stops) : m_stops(stops)
{
    addFrameScript(m_stops.firstStop, [this] { stop(); });
    // A second stop of 0 adds no script: "goben" stops at 59 alone, while "kuzisk" gets stops at
    // 128 and 129.
    if (m_stops.secondStop > 0)
        addFrameScript(m_stops.secondStop, [this] { stop(); });
}
