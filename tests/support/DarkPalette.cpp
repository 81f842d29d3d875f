/*
 * Builds a fixed dark palette from a table of role colours, in which active and inactive widgets
 * look the same and disabled ones have their own colour.
 */
#include "DarkPalette.h"

#include <QColor>

QPalette AdwaitaDark() {
    struct RoleColours {
        QPalette::ColorRole role;
        // Six hex digits are enough, as QColor(QRgb) ignores the alpha byte and makes the colour
        // opaque.
        QRgb normal;
        QRgb disabled;
    };
    constexpr RoleColours colours[] = {
        {QPalette::WindowText, 0xf0f0f0, 0x828282}, {QPalette::Button, 0x323232, 0x323232},
        {QPalette::Light, 0x4b4b4b, 0x4b4b4b},      {QPalette::Midlight, 0x2a2a2a, 0x2a2a2a},
        {QPalette::Dark, 0x212121, 0xbebebe},       {QPalette::Mid, 0x262626, 0x262626},
        {QPalette::Text, 0xf0f0f0, 0x828282},       {QPalette::BrightText, 0x4b4b4b, 0x4b4b4b},
        {QPalette::ButtonText, 0xf0f0f0, 0x828282}, {QPalette::Base, 0x242424, 0x323232},
        {QPalette::Window, 0x323232, 0x323232},     {QPalette::Shadow, 0x191919, 0x252525},
        {QPalette::Highlight, 0x308cc6, 0x919191},  {QPalette::HighlightedText, 0xf0f0f0, 0xf0f0f0},
    };
    // Roles missing from the table, such as Link, keep what a default-constructed palette gives
    // them.
    QPalette dark;
    for (const RoleColours& c : colours) {
        dark.setColor(QPalette::Active, c.role, QColor(c.normal));
        dark.setColor(QPalette::Inactive, c.role, QColor(c.normal));
        dark.setColor(QPalette::Disabled, c.role, QColor(c.disabled));
    }
    return dark;
}
