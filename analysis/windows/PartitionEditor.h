#pragma once
// The partition editor: cutting pieces out of an observation with the cursor,
// the partition form that files or changes one, and the commands of the
// partitions sub-menu that view, change and delete partitions.
#include <cstddef>
#include <string_view>

namespace valdo {

struct Application;
class PartitionEntry;

// Where character i of an observation stands in the record information
// window: 29 characters a row from column 2 of row 16.
inline constexpr int CutterColumns = 29;
inline constexpr int CutterLeft = 2;
inline constexpr int CutterTop = 16;

// The form on an entry (changed in place), or for a new partition with the
// given text (inserted in text order, after a question when the text is
// already filed). Marks the partitions modified unless left with Esc.
void EditPartition(Application& app, PartitionEntry* entry, std::string_view text);

// Sub-menu commands: Añadir (cut partitions from a picked observation),
// Ver/Modificar and Borrar.
void CutPartitions(Application& app);
void ModifyPartition(Application& app);
void DeletePartitionCommand(Application& app);

}  // namespace valdo
