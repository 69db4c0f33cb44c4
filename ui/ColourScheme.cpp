/*
 * Holds two fixed palettes of colour numbers from 0 to 15, one for each screen element, and
 * MakeColourScheme returns a copy of one. The monochrome palette uses only 0, 7, 8 and 15. Menus,
 * dialogs and result windows read their colours from the scheme held by the application, so
 * anything already drawn keeps its old colours until it is redrawn. Designated initializers must
 * follow the field order of ColourScheme. A field left out of either list takes its default member
 * initializer, or zero.
 */
#include "ui/ColourScheme.h"

namespace valdo {

namespace {

// The selected title and the item cursor share 4 on 3, and the shadow is 8 on 0, the attribute the
// shadow tests expect.
constexpr ColourScheme Colour{
    .DesktopFore = 7, .DesktopBack = 0,
    .ShadowFore = 8, .ShadowBack = 0,
    .SelectFore = 4, .SelectBack = 3,
    .MenuBarFore = 0, .MenuBarBack = 7,
    .MenuFrameFore = 14, .MenuFrameBack = 7,
    .MenuCursorFore = 4, .MenuCursorBack = 3,
    .MenuItemFore = 0, .MenuItemBack = 7,
    .PanelFrameFore = 15, .PanelBack = 1, .PanelTextFore = 14,
    .DialogFrameFore = 15, .DialogBack = 4, .DialogLabelFore = 14,
    .InfoFrameFore = 15, .InfoBack = 7, .InfoTextFore = 0, .InfoFieldBack = 3,
    .FieldFore = 0, .FieldBack = 3,
    .MessageFore = 14, .MessageBack = 4, .MessageFrameFore = 15,
    .StatusFore = 15, .StatusBack = 0,
    .AboutFrameFore = 14, .AboutBack = 7, .AboutTitleFore = 15, .AboutNoticeFore = 4,
    .AboutDetailFore = 0,
    .ResultFrameFore = 0, .ResultBack = 7, .ResultFieldBack = 3, .ResultValueFore = 14,
    .ResultHeadFore = 4, .ResultLabelFore = 0,
    .HelpBack = 3, .HelpFrameFore = 15, .HelpHeadFore = 14, .HelpTextFore = 0,
};

// Highlights are inverted to 0 on 7 against bars and items drawn 15 on 0.
constexpr ColourScheme Mono{
    .DesktopFore = 7, .DesktopBack = 0,
    .ShadowFore = 8, .ShadowBack = 0,
    .SelectFore = 0, .SelectBack = 7,
    .MenuBarFore = 15, .MenuBarBack = 0,
    .MenuFrameFore = 15, .MenuFrameBack = 0,
    .MenuCursorFore = 0, .MenuCursorBack = 7,
    .MenuItemFore = 15, .MenuItemBack = 0,
    .PanelFrameFore = 15, .PanelBack = 0, .PanelTextFore = 15,
    .DialogFrameFore = 15, .DialogBack = 0, .DialogLabelFore = 15,
    .InfoFrameFore = 15, .InfoBack = 0, .InfoTextFore = 15, .InfoFieldBack = 0,
    .FieldFore = 0, .FieldBack = 7,
    .MessageFore = 15, .MessageBack = 0, .MessageFrameFore = 15,
    .StatusFore = 15, .StatusBack = 0,
    .AboutFrameFore = 15, .AboutBack = 0, .AboutTitleFore = 15, .AboutNoticeFore = 15,
    .AboutDetailFore = 15,
    .ResultFrameFore = 15, .ResultBack = 0, .ResultFieldBack = 0, .ResultValueFore = 15,
    .ResultHeadFore = 15, .ResultLabelFore = 15,
    .HelpBack = 0, .HelpFrameFore = 15, .HelpHeadFore = 15, .HelpTextFore = 15,
};

}  // namespace

// The returned copy is independent of the palettes, so assigning it to an application's colours
// changes nothing already on screen.
ColourScheme MakeColourScheme(bool monochrome) { return monochrome ? Mono : Colour; }

}  // namespace valdo
