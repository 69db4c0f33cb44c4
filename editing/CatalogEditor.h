#pragma once
// Code and subject maintenance: the entry editor shared by both catalogues
// and the New, Modify and Delete commands of the codes and subjects menus.
namespace valdo {

struct Application;
class CatalogEntry;
class CatalogList;

// Edits an entry of the list (none for a new one) on a code or subject form
// that the caller has drawn and titled. Keys stay unique, group descriptions
// must name existing plain subjects, and a changed key is renamed in every
// record. Esc in either field changes nothing.
void EditCatalogEntry(Application& app, CatalogList& list, CatalogEntry* entry);

void NewCode(Application& app);
void NewSubject(Application& app);
void ModifyCode(Application& app);
void ModifySubject(Application& app);
void DeleteCode(Application& app);
void DeleteSubject(Application& app);

}  // namespace valdo
