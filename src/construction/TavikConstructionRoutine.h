// What every construction family routine receives: the shared context (store, error report) and one call
// object per recomputation with allocation-free access to the construction's own record and its inputs.
//
// ADDING A FAMILY
// 1. Declare the routine in TavikConstructionFamilies.h (signature
//    `void UpdateConstruction_X(const tConstructionCall& call)`) and put it in the catalog rows of every
//    description it serves (TavikConstructionCatalogTable.cpp), which already list all descriptions with
//    their inputs and result categories. A new description also needs a value in tConstructionKind
//    (TavikConstructionKinds.h) at the same position as its row.
// 2. Define the routine exactly once, in the family's own file(s); TavikConstructionFamilies.h names the
//    files of every family. Helpers shared inside a family go in a header of that family.
// 3. Inside the routine, branch on call.Kind() (a tConstructionKind, one value per description). Read inputs
//    with call.Input(k, slot) (entry k of the construction's involved names, 1-based), their categories with
//    call.InputCategory(k) / call.InputShortCategory(k), the construction's own parameter slots with
//    call.Own(slot); write results with call.Write(slot, value) and "no result" with call.WriteNaN(slot).
//    Report broken input combinations with call.Report(message, routineName).
// 4. Creation from a selection needs nothing more: CreateConstruction finds the row by its creation type and
//    input categories and then calls the row's routine once.
// Nothing on this path may allocate: take the strings as references, never scan the object list. In the
// update pass the inputs arrive already resolved (the store's tConstructionStep); elsewhere they are looked
// up through the store's name index.
#pragma once

#include "TavikBugReport.h"
#include "TavikCategories.h"
#include "TavikConstructionKinds.h"
#include "TavikObjectsProcedures.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct tConstructionCatalogEntry;

// Everything a family routine may use besides its call: the object store and the error report.
struct tConstructionContext {
    tObjectControls& Objects;
    tBugReport& BugReport;
};

// One recomputation of one construction. Lives only for the duration of the routine and forgets everything
// afterwards.
class tConstructionCall {
  public:
    // Resolves each input record at most once, through the store's name index.
    tConstructionCall(tConstructionContext& context, tObjectData& object,
                      const tConstructionCatalogEntry& entry)
        : Context(context), Object(object), Entry(entry) {}
    // The update pass's form: the inputs (and their categories) as the store resolved them in the step;
    // `records` is the store's list.
    tConstructionCall(tConstructionContext& context, tObjectData& object,
                      const tConstructionCatalogEntry& entry, const tObjectData* records,
                      const tConstructionStep& step)
        : Context(context), Object(object), Entry(entry), Records(records), Step(&step) {}

    tConstructionKind Kind() const;
    const tConstructionCatalogEntry& CatalogEntry() const { return Entry; }
    const std::string& ObjectName() const { return Object.Name; }
    tObjectControls& Objects() const { return Context.Objects; }
    tBugReport& BugReport() const { return Context.BugReport; }

    // The record named by involved entry k (1 … 10); nullptr for an empty entry or a name not in the store.
    const tObjectData* InputObject(int k) const;
    // Slot `slot` of entry k; (0, 0, 0) when the entry names no object.
    tVector3f Input(int k, int slot) const;
    // Category and short category of entry k; empty when the entry names no object.
    std::string_view InputCategory(int k) const;
    std::string_view InputShortCategory(int k) const;
    // The centre of entry k (GetCenter of its category); (0, 0, 0) when the entry names no object.
    tVector3f InputCenter(int k) const;

    // The construction's own slot (its parameters, for a point placed on an object).
    tVector3f Own(int slot) const;
    // Stores a result slot at once (no animation), like the store's SetVector(name, slot, value, false).
    void Write(int slot, const tVector3f& value) const;
    // "No result": all three components of the slot become the quiet NaN.
    void WriteNaN(int slot) const;
    // Records an entry in the error report (message and the reporting routine's name).
    void Report(const std::string& message, const std::string& routineName) const;

  private:
    // The catalog entry of input k's category as the pass resolved it; nullptr outside the pass or the
    // catalog.
    const tCategoryInfo* InputCategoryInfo(int k) const;

    tConstructionContext& Context;
    tObjectData& Object;
    const tConstructionCatalogEntry& Entry;
    const tObjectData* Records = nullptr;                        // resolved form only
    const tConstructionStep* Step = nullptr;                     // resolved form only
    mutable std::array<const tObjectData*, kSlotCount> Inputs{}; // looked-up form: found records
    mutable unsigned ResolvedInputs = 0;                         // looked-up form: bit k-1, entry k done
};

// Every family routine has this signature.
using tConstructionRoutine = void (*)(const tConstructionCall& call);
