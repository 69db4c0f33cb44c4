/*
 * Runs one interaction-matrix operation on the model, then repaints the code, subject and
 * transcript panels. Creating shows codes and subjects from the end, where the combined entries
 * were appended. Each refused record raises one NoMemory message.
 */
#include "editing/InteractionMatrixCommands.h"

#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "editing/InteractionMatrix.h"
#include "editing/ListPanels.h"
#include "ui/MessageBox.h"

namespace valdo {

void CreateInteractionMatrix(Application& app) {
  BuildInteractionMatrix(app.Model, [&app] { MessageBox(app, MessageNumber::NoMemory, true); });
  RefreshCodePanelToEnd(app);
  RefreshSubjectPanelToEnd(app);
  RefreshTranscriptPanel(app);
}

void DeleteInteractionMatrix(Application& app) {
  RemoveInteractionMatrix(app.Model);
  RefreshCodePanel(app);
  RefreshSubjectPanel(app);
  RefreshTranscriptPanel(app);
}

}  // namespace valdo
