#pragma once
// Help topics from VALDO.HLP: a key line ">>L:m:i<<" and the lines after it.
#include <string>

namespace valdo {

struct Application;

constexpr const char* HelpFileName = "VALDO.HLP";

// The key line of the topic for an item: ">>M:1:3<<".
std::string HelpKeyLine(char letter, int menu, int item);

// Shows the topic of the item in a framed window until a key is pressed;
// HelpFileMissing when the help file is missing, NoHelpForTopic when the
// topic is.
void ShowHelp(Application& app, char letter, int menu, int item);

}  // namespace valdo
