// The raw catalog table (defined in TavikConstructionCatalogTable.cpp); use TavikConstructionCatalog.h.
#pragma once

#include "TavikConstructionCatalog.h"

#include <span>

std::span<const tConstructionCatalogEntry> ConstructionCatalogTable();
