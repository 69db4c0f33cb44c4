#pragma once
// Items 10 and 11 of the statistics menu: build and remove the interaction
// matrix, then show the changed lists.
namespace valdo {

struct Application;

void CreateInteractionMatrix(Application& app);
void DeleteInteractionMatrix(Application& app);

}  // namespace valdo
