#pragma once
// The interaction matrix: every record with more than one code and more than
// one subject gets a combined code, a combined subject and a record holding
// just that pair, all with keys beginning with "+". Computes on the model
// only; the commands that refresh the panels are in InteractionMatrixCommands.
#include <functional>
#include <string>
#include <string_view>

#include "model/Model.h"

namespace valdo {

// True when any of the six key cells begins with "+": a record the matrix
// generated, which the user may delete but not modify.
bool HasGeneratedKey(const TranscriptRecord& record);

// The position of the first entry with exactly this key, counted from 1,
// plus 48, modulo 256, as one character; the character 0 when no entry has
// the key, and for a blank key (an empty cell), whatever the list holds.
char PositionCharacter(const CatalogList& list, std::string_view key);

// "+" and the position characters of the three keys.
std::string CombinedKey(const CatalogList& list, std::string_view first, std::string_view second,
                        std::string_view third);

// Deletes every catalogue entry whose key begins with "+" and every record
// with such a key in any of its six cells.
void RemoveInteractionMatrix(Model& model);

// Removes the matrix, then builds it again over the transcript in time order.
// A record for which the memory floor refuses a node is skipped after
// refused() is called once for it.
void BuildInteractionMatrix(Model& model, const std::function<void()>& refused);

}  // namespace valdo
