// This module's entries in the main dispatch table and the sub-menu action
// tables (see session/Commands.h).
#include "session/Commands.h"
#include "editing/CatalogEditor.h"
#include "editing/InteractionMatrixCommands.h"
#include "editing/RealTimeCapture.h"
#include "editing/RecordEditor.h"
#include "editing/TimeDialog.h"

namespace valdo {

// Fills action slots of the codes, subjects, transcription and statistics sub-menus with this
// module's commands; each number is the position passed to SetSubMenuAction within that sub-menu.
void RegisterEditingCommands(CommandTable& table) {
  // Codes and subjects get their new, modify and delete commands in the same three positions.
  SetSubMenuAction(table, SubMenu::Codes, 1, NewCode);
  SetSubMenuAction(table, SubMenu::Codes, 2, ModifyCode);
  SetSubMenuAction(table, SubMenu::Codes, 3, DeleteCode);
  SetSubMenuAction(table, SubMenu::Subjects, 1, NewSubject);
  SetSubMenuAction(table, SubMenu::Subjects, 2, ModifySubject);
  SetSubMenuAction(table, SubMenu::Subjects, 3, DeleteSubject);
  // Transcription positions 1 to 5 hold, in order: real-time capture, start time, modify, delete
  // and add.
  SetSubMenuAction(table, SubMenu::Transcription, 1, RealTimeTranscription);
  SetSubMenuAction(table, SubMenu::Transcription, 2, SetStartTime);
  SetSubMenuAction(table, SubMenu::Transcription, 3, ModifyRecord);
  SetSubMenuAction(table, SubMenu::Transcription, 4, DeleteRecordCommand);
  SetSubMenuAction(table, SubMenu::Transcription, 5, AddRecord);
  // In the statistics sub-menu, this module sets only positions 10 and 11.
  SetSubMenuAction(table, SubMenu::Statistics, 10, CreateInteractionMatrix);
  SetSubMenuAction(table, SubMenu::Statistics, 11, DeleteInteractionMatrix);
}

}  // namespace valdo
