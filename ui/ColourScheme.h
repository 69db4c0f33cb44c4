#pragma once
// The colours every window takes: one value per slot, chosen once at start-up
// from the colour column or the monochrome column.
namespace valdo {

struct ColourScheme {
  int DesktopFore, DesktopBack;
  int ShadowFore, ShadowBack;
  int SelectFore, SelectBack;
  int MenuBarFore, MenuBarBack;
  int MenuFrameFore, MenuFrameBack;
  int MenuCursorFore, MenuCursorBack;
  int MenuItemFore, MenuItemBack;
  int PanelFrameFore, PanelBack, PanelTextFore;
  int DialogFrameFore, DialogBack, DialogLabelFore;
  int InfoFrameFore, InfoBack, InfoTextFore, InfoFieldBack;
  int FieldFore, FieldBack;
  int MessageFore, MessageBack, MessageFrameFore;
  int StatusFore, StatusBack;
  int AboutFrameFore, AboutBack, AboutTitleFore, AboutNoticeFore, AboutDetailFore;
  int ResultFrameFore, ResultBack, ResultFieldBack, ResultValueFore, ResultHeadFore,
      ResultLabelFore;
  int HelpBack, HelpFrameFore, HelpHeadFore, HelpTextFore;
};

// The colour scheme, or the monochrome one.
ColourScheme MakeColourScheme(bool monochrome);

}  // namespace valdo
